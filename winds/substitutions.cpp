/*
 * Reads, searches and writes the station substitution list as text. loadSubstitutions checks the
 * count and the shape of each entry and raises an error at the first thing that is off. The vector
 * it returns starts with an unused element, which is why substituteFor searches from index 1.
 */
#include "winds/substitutions.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "common/text_file.h"
#include "navdb/tlu.h"

namespace wd {

namespace {

bool printable(std::string_view s) {
  for (unsigned char c : s)
    if (c <= ' ' || c >= 127) return false;
  return !s.empty();
}

// The bulletin's identifier blank-padded in characters 1 to 4, then the
// replacement, as the writer lays an entry out.
bool entryShape(const std::string& e) {
  // Four characters of identifier and one to three of replacement, as in "QQ  xxx".
  if (e.size() < 5 || e.size() > 7) return false;
  std::string ident = trimRight(e.substr(0, 4));
  return printable(ident) && printable(e.substr(4));
}

}  // namespace

std::vector<std::string> loadSubstitutions(std::string_view path) {
  TextInput in(path);
  // Without a backslash find_last_of gives npos, npos + 1 wraps to 0 and the whole path is the
  // name.
  const std::string name = std::string(path.substr(path.find_last_of('\\') + 1));
  auto damaged = [&](int number, const std::string& why) { raise(number, name + " " + why); };
  std::string count = in.eof() ? "0" : trimRight(in.readField());
  if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos)
    damaged(kBadRecordNumber, "holds no entry count");
  // Kept as a double, so a count too large for an int still works as a loop bound; the end of the
  // file raises the error first.
  double n = val(count);
  std::vector<std::string> entries(1);
  for (double i = 1; i <= n; ++i) {
    if (in.eof()) damaged(kInputPastEnd, "holds fewer entries than its count");
    entries.push_back(in.readField());
    if (!entryShape(entries.back())) damaged(kBadRecordNumber, "entry " + std::to_string(entries.size() - 1) + " is not an entry");
  }
  // Blank lines after the last entry are accepted.
  while (!in.eof())
    if (!trimLeft(in.readLine()).empty()) damaged(kBadRecordNumber, "holds more entries than its count");
  return entries;
}

std::string substituteFor(const std::vector<std::string>& entries, std::string_view ident) {
  if (ident.empty()) return {};
  // Index 0 holds no entry, so a result of 0 can stand for no match.
  int k = tlu(static_cast<int>(ident.size()), ident, entries, 1, static_cast<int>(entries.size()) - 1);
  if (k == 0) return {};
  return trimRight(mid(entries[static_cast<size_t>(k)], 5, 3));
}

void writeSubstitutions(std::string_view path, const std::vector<Substitution>& entries) {
  TextOutput out(path);
  out.printNumber(static_cast<float>(entries.size())).endLine();
  for (const Substitution& s : entries) out.printLine(padRight(s.ident, 4) + s.replacement);
  out.close();
}

}  // namespace wd
