/*
 * Keeps a text file of the current plan's DME fixes and turns it into the supplement for the log.
 * The caller owns the planStarted flag that ties the calls together: addNameDme sets it, and the
 * listing functions look at the file only when it is set.
 */
#include "navdb/namedme.h"

#include "common/numbers.h"
#include "common/printer.h"
#include "common/text_file.h"
#include "navdb/navaid_list.h"
#include "navdb/xsctn_lookup.h"

namespace wd {

std::string nameDmeLine(const FixValues& fix, const NavaidData& navaid) {
  // Navaid text holding "1320" from position 4 gives 113.20, the leading 1 being added below.
  // Padding keeps both substr calls in range.
  std::string frequency = padRight(mid(navaid.navaidText, 4, 4), 4);
  return padRight(fix.name, 5) + "|" + padRight(fix.radialText, 3) + "|" + padRight(fix.navaid, 3) + "|" +
         padRight(fix.dmeText, 3) + "|" + "1" + frequency.substr(0, 2) + "." + frequency.substr(2, 2) + "|" +
         padLeft(std::to_string(navaid.navaid.dmeChannel), 3);
}

void addNameDme(bool& planStarted, const FixValues& fix, const NavaidData& navaid) {
  TextOutput out(kNameDmeFile, planStarted ? TextOutput::Mode::kAppend : TextOutput::Mode::kCreate);
  out.printLine(nameDmeLine(fix, navaid));
  out.close();
  // Set only after the write went through; if it throws, the next fix still starts a new file.
  planStarted = true;
}

std::vector<std::string> nameDmeSupplement(bool planStarted) {
  std::vector<std::string> lines;
  // Returns before opening the file, which may hold fixes of an earlier plan.
  if (!planStarted) return lines;
  lines.push_back(std::string(79, '='));
  lines.push_back("\x92\x8eIntersection/DMEfix suplmnt:\x94");
  lines.push_back("name +Rad+Vor+Dme+ Freq + chn");
  TextInput in(kNameDmeFile);
  while (!in.eof()) lines.push_back(in.readLine());
  return lines;
}

void listNameDme(Printer& out, bool planStarted) {
  for (const std::string& line : nameDmeSupplement(planStarted)) out.writeLine(line);
}

void listNameDme(TextOutput& out, bool planStarted) {
  for (const std::string& line : nameDmeSupplement(planStarted)) out.printLine(line);
}

}  // namespace wd
