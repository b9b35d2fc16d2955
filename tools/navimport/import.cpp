#include "tools/navimport/import.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <set>
#include <stdexcept>
#include <tuple>

#include "common/station_files.h"
#include "common/station_path.h"
#include "navdb/airway_writer.h"
#include "navdb/router_writer.h"
#include "tools/navimport/airports.h"
#include "tools/navimport/airway_compiler.h"
#include "tools/navimport/intersections.h"
#include "tools/navimport/navaids.h"
#include "tools/navimport/router_compiler.h"
#include "navdb/xsctn_writer.h"

namespace wd::navimport {
namespace {

ImportReport startReport(const NavData& d) {
  ImportReport report;
  report.files = {d.nav.report, d.fix.report, d.awy.report, d.apt.report};
  // What a cutting read left out, as the builders count it.
  if (d.nav.report.outside) report.passed[kNavFile]["outside the region"] += d.nav.report.outside;
  for (auto [code, n] : d.nav.report.unkeptCodes) report.passed[kNavFile][passReason(code)] += n;
  if (d.fix.report.outside) report.passed[kFixFile]["outside the region"] += d.fix.report.outside;
  if (d.awy.report.outside)
    report.passed[kAwyFile]["airway segments with an end outside the region"] += d.awy.report.outside;
  if (d.apt.report.outside) report.passed[kAptFile]["outside the region"] += d.apt.report.outside;
  return report;
}

bool segmentTouches(const AirwayRow& a, const Region& region) {
  return contains(region, a.fromPos.lat, a.fromPos.lon) || contains(region, a.toPos.lat, a.toPos.lon);
}

// A file's head lines with the line ends of the extract.
std::string headLines(std::string_view head) {
  std::string out;
  for (char c : head)
    if (c != '\r') out += c;
  if (!out.empty() && out.back() != '\n') out += '\n';
  return out;
}

void writeText(const std::filesystem::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + p.string());
}

template <class Row>
void freeRows(std::vector<Row>& rows) {
  std::vector<Row>().swap(rows);
}

// A step's report into the whole one. A step run beside the others reports
// into its own, merged where the step comes in the order of the steps, so
// the report lists its lines the same every time.
void mergeReport(ImportReport& into, ImportReport&& part) {
  for (auto& [file, list] : part.dropped) {
    std::vector<ImportReport::Dropped>& to = into.dropped[file];
    to.insert(to.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
  }
  for (auto& [file, list] : part.notes) {
    std::vector<Problem>& to = into.notes[file];
    to.insert(to.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
  }
  for (const auto& [file, reasons] : part.passed)
    for (const auto& [reason, n] : reasons) into.passed[file][reason] += n;
  for (const auto& [what, n] : part.kept) into.kept[what] += n;
}

template <class Step>
auto aside(Step step) {
  return std::async(std::launch::async, std::move(step));
}

// spent, when given, is d itself, handed over: its rows are freed after
// their last reader.
ImportReport compileAndWrite(const NavData& d, const Region& region, NavData* spent) {
  requireWholeInput(d);
  ImportReport report = startReport(d);
  NavaidDatabase navaids = buildNavaids(d.nav.rows, d.vors, region, report);
  // The airways, the longest step, are compiled beside the rest into their
  // own report, merged where they used to come. The rest runs here, one
  // step after another, so that the memory each frees serves the next.
  ImportReport airwayReport, laterReport;
  auto airwaysLater = aside([&] { return compileAirways(d.awy.rows, d.nav.rows, navaids, region, airwayReport); });
  std::vector<AirportEntry> airports = buildAirports(d.apt.rows, region, report);
  if (spent) freeRows(spent->apt.rows);
  std::vector<XsctnRecord> fixes = buildIntersections(d.fix.rows, region, report);
  if (spent) freeRows(spent->fix.rows);
  // A failure of the steps after the airways is held until theirs is known,
  // so that the one reported is the first step's.
  std::exception_ptr laterFailure;
  XsctnLayout xsctn;
  std::vector<RouterNetwork> routers;
  try {
    addAirwayFixes(fixes, airwayFixes(d.awy.rows, navaids, region), laterReport);
    xsctn = layoutXsctnRecords(std::move(fixes));
    for (char type : {'V', 'J'}) routers.push_back(compileRouter(type, d.awy.rows, d.nav.rows, navaids, region, laterReport));
  } catch (...) {
    laterFailure = std::current_exception();
  }
  AirwayDatabase airways = airwaysLater.get();
  if (laterFailure) std::rethrow_exception(laterFailure);
  if (spent) freeRows(spent->awy.rows), freeRows(spent->nav.rows);
  mergeReport(report, std::move(airwayReport));
  mergeReport(report, std::move(laterReport));
  report.kept["intersection fillers"] = xsctn.fillers;

  // Everything is compiled before the first file is written.
  CycleInfo cycle = navDataCycle(d);
  std::string yynn = cycle.cycle.empty() ? "" : cycle.cycle.substr(2, 2) + cycle.cycle.substr(5, 2);
  // The files are written side by side, as each one's sync is most of its
  // time; a failure is taken in the order the files used to be written.
  // The airport and intersection writers both forget the run indexes: one
  // thread. The routers share OMNI with the navaids, made here first.
  std::filesystem::create_directories(realPath(kOmniDir));
  auto navaidsWritten = aside([&] { writeNavaidDatabase(navaids); });
  auto placesWritten = aside([&] {
    writeAirportDatabase(airports);
    writeXsctnFiles(xsctn, yynn);
  });
  auto airwaysWritten = aside([&] { return writeAirwayDatabase(airways); });
  auto routersWritten = aside([&] {
    for (const RouterNetwork& net : routers) writeRouterFiles(net);
  });
  navaidsWritten.get();
  placesWritten.get();
  AirwayRecordCounts records = airwaysWritten.get();
  routersWritten.get();
  report.kept["VICTORX.RAF records"] = records.entryRecords;
  report.kept["COMBO.RAF records"] = records.comboRecords;
  return report;
}

ImportReport intoStation(const NavData& d, const Region& region, const std::string& station, NavData* spent) {
  namespace fs = std::filesystem;
  requireWholeInput(d);
  fs::create_directories(station);
  const fs::path home = fs::canonical(station);
  const fs::path staging = home / kStagingDir;
  fs::remove_all(staging);
  fs::create_directories(staging);
  ImportReport report;
  try {
    setStationDir(staging.string());
    report = compileAndWrite(d, region, spent);
  } catch (...) {
    setStationDir(home.string());
    fs::remove_all(staging);
    throw;
  }
  setStationDir(home.string());
  // Each file is renamed over the old one: a reader sees the old file or the
  // new, and a failure above left the station as it was.
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(staging)) {
    fs::path target = home / fs::relative(e.path(), staging);
    if (e.is_directory())
      fs::create_directories(target);
    else
      fs::rename(e.path(), target);
  }
  fs::remove_all(staging);
  return report;
}

}  // namespace

ImportReport importNavData(const NavData& d, const Region& region) { return compileAndWrite(d, region, nullptr); }
ImportReport importNavData(NavData&& d, const Region& region) { return compileAndWrite(d, region, &d); }

ImportReport importIntoStation(const NavData& d, const Region& region, const std::string& station) {
  return intoStation(d, region, station, nullptr);
}
ImportReport importIntoStation(NavData&& d, const Region& region, const std::string& station) {
  return intoStation(d, region, station, &d);
}

ImportReport extractNavData(const NavData& d, const Region& region, const std::string& outDir) {
  requireWholeInput(d);
  ImportReport report = startReport(d);
  std::filesystem::path dir(outDir);
  std::filesystem::create_directories(dir);

  std::string nav = headLines(d.nav.head), fix = headLines(d.fix.head), awy = headLines(d.awy.head),
              apt = headLines(d.apt.head);
  // An 1100 airway row names its fixes: those outside the box go with it.
  std::set<std::tuple<std::string, std::string, bool>> named;  // identifier, region, a navaid
  for (const AirwayRow& r : d.awy.rows)
    if (r.fromKind != 0 && segmentTouches(r, region)) {
      named.insert({r.from, r.fromRegion, r.fromKind != kAirwayFix});
      named.insert({r.to, r.toRegion, r.toKind != kAirwayFix});
    }
  auto navNamed = [&](const NavRow& r) {
    return (r.code == 2 || r.code == 3 || r.code == 12 || r.code == 13) && named.count({r.ident, r.region, true});
  };
  for (const NavRow& r : d.nav.rows)
    if (contains(region, r.lat, r.lon) || navNamed(r)) nav.append(r.text).append("\n"), ++report.kept[kNavFile];
  for (const FixRow& r : d.fix.rows)
    if (contains(region, r.lat, r.lon) || named.count({std::string(r.name()), std::string(r.region()), false}))
      fix.append(r.text).append("\n"), ++report.kept[kFixFile];
  for (const AirwayRow& r : d.awy.rows)
    if (segmentTouches(r, region)) awy.append(r.text).append("\n"), ++report.kept[kAwyFile];
  for (const AirportRow& a : d.apt.rows) {
    Point p;
    if (!airportPosition(a, p) || !contains(region, p.lat, p.lon)) continue;
    apt.append("\n");  // apt.dat sets airports apart with a blank line
    for (std::string_view line : a.lines) apt.append(line).append("\n");
    ++report.kept[kAptFile];
  }
  if (!d.apt.rows.empty()) apt.append("\n");
  for (std::string* text : {&nav, &fix, &awy, &apt}) text->append("99\n");

  writeText(dir / kNavFile, nav);
  writeText(dir / kFixFile, fix);
  writeText(dir / kAwyFile, awy);
  writeText(dir / kAptFile, apt);
  return report;
}

}  // namespace wd::navimport
