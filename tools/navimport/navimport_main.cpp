// navimport: builds a station's navigation database from the X-Plane text
// files of open navigation data, cuts regional extracts of those files, and
// writes the settings files of a new station.
#include <cstdio>
#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/station_path.h"
#include "common/station_files.h"
#include "charter/state_lines.h"
#include "tools/navimport/airspace_grid.h"
#include "tools/navimport/alert_grids.h"
#include "tools/navimport/data_cycle.h"
#include "tools/navimport/import.h"
#include "tools/navimport/station_files.h"
#include "tools/navimport/terrain_grid.h"
#include "tools/navimport/winds_carry.h"
#include "tools/navimport/winds_index.h"

namespace {

using namespace wd::navimport;

const char kUsage[] =
    "usage: navimport import  [--box S,N,E,W] [--verbose] DATA-DIR STATION-DIR\n"
    "       navimport extract [--box S,N,E,W] DATA-DIR OUT-DIR\n"
    "       navimport cycle   DATA-DIR\n"
    "       navimport settings [--name NAME] [--zulu HOURS] DATA-DIR STATION-DIR\n"
    "       navimport airspace [--box S,N,E,W] FACTS-FILE STATION-DIR\n"
    "       navimport terrain  [--box S,N,E,W] STATION-DIR TILE...\n"
    "       navimport winds   [--sites FILE] [--bulletin FILE] STATION-DIR\n"
    "       navimport carry-winds OLD-STATION-DIR STATION-DIR\n"
    "       navimport states  TOPOJSON STATION-DIR\n"
    "states compiles the state boundaries the chart is drawn over from the\n"
    "us-atlas package's states-10m.json (npm install us-atlas).\n"
    "winds compiles the station's winds index from a site list and/or the\n"
    "station lines of a captured bulletin.\n"
    "carry-winds moves each navaid's WINDSALO record of the old station to its\n"
    "line in the rebuilt one, by identifier (scrubbing it when it cannot).\n"
    "DATA-DIR holds nav.dat, fix.dat, awy.dat and apt.dat (X-Plane formats), or\n"
    "earth_nav.dat, earth_fix.dat, earth_awy.dat and apt.dat (X-Plane 11 and 12).\n"
    "FACTS-FILE lists the Class B primary airports (tools/navimport/class_b.facts).\n"
    "A TILE is an SRTM .hgt tile or a GTOPO30/GLOBE raster with its .hdr; the\n"
    "terrain grid takes the airspace grid's rectangle unless --box is given.\n"
    "The box is in degrees, west longitude positive; the default is the\n"
    "contiguous United States, 24,50,66,125.\n";

// Every option is accepted before any command. run checks the number of paths and reads only the
// fields its command uses. The region starts as the default box of Region, so boxGiven is what
// tells a typed box from the default, and zuluGiven does the same for an offset of 0, which is
// itself a valid value.
struct Args {
  std::string command;
  Region region;
  bool boxGiven = false;
  bool verbose = false;
  std::string name;
  std::string sites, bulletin;
  bool zuluGiven = false;
  int zulu = 0;
  std::vector<std::string> paths;
};

// Exits with status 2, where main returns 1 for work that failed. An empty reason prints the usage
// text alone. Callers rely on the call not returning: parseArgs and run go on after it as if the
// check had passed.
[[noreturn]] void usage(const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "navimport: %s\n", why.c_str());
  std::fputs(kUsage, stderr);
  std::exit(2);
}

// Options and paths may be mixed in any order after the command, and the paths keep their order,
// which run depends on. An option given twice keeps its last value.
Args parseArgs(int argc, char** argv) {
  Args a;
  if (argc < 2) usage("");
  a.command = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::string s = argv[i];
    // Steps the loop's own index past the value, so the value is not looked at again as an option
    // or a path. That is how "--zulu -5" takes "-5".
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage(s + " needs a value");
      return argv[++i];
    };
    if (s == "--box") {
      // A bad box has to be caught here, because main calls parseArgs outside its try block.
      try {
        a.region = parseRegion(value());
        a.boxGiven = true;
      } catch (const std::invalid_argument& e) {
        usage(e.what());
      }
    } else if (s == "--verbose") {
      a.verbose = true;
    } else if (s == "--sites") {
      a.sites = value();
    } else if (s == "--bulletin") {
      a.bulletin = value();
    } else if (s == "--name") {
      a.name = value();
    } else if (s == "--zulu") {
      std::string v = value();
      try {
        size_t used = 0;
        a.zulu = std::stoi(v, &used);
        // stoi stops at the first character it can't use, so "5x" parses as 5 with used = 1
        // against a length of 2 and is refused. The throw goes to the handler just below, which
        // also takes stoi's own exceptions for text without a number or one too large for an int.
        if (used != v.size() || a.zulu < -14 || a.zulu > 14) throw std::invalid_argument(v);
      } catch (const std::exception&) {
        usage("--zulu takes whole hours, -14 to 14");
      }
      a.zuluGiven = true;
    } else if (s.rfind("--", 0) == 0) {
      usage("unknown option " + s);
    } else {
      a.paths.push_back(s);
    }
  }
  return a;
}

// Malformed lines, notes and missing end lines go to standard error, one message each, while the
// counts go to standard output. Rows left out are summed by reason, and verbose adds a message for
// each of them.
void printReport(const ImportReport& r, bool verbose) {
  long malformed = 0;
  for (const FileReport& f : r.files) {
    for (const Problem& p : f.problems) std::fprintf(stderr, "%s:%ld: %s\n", f.name.c_str(), p.line, p.reason.c_str());
    // The line count is tested too, so that a file with no lines isn't reported for lacking its
    // end line.
    if (!f.ended && f.lines > 0) std::fprintf(stderr, "%s: no end line \"99\"\n", f.name.c_str());
    malformed += static_cast<long>(f.problems.size());
    std::printf("%-8s %8ld lines, %8ld rows, %5zu malformed, cycle %s\n", f.name.c_str(), f.lines, f.rows,
                f.problems.size(), f.cycle.empty() ? "(none)" : f.cycle.c_str());
  }
  for (const auto& [file, list] : r.dropped) {
    // Built afresh for each file, so the counts are per file and come out in alphabetical order of
    // the reasons.
    std::map<std::string, long> byReason;
    for (const auto& d : list) {
      ++byReason[d.reason];
      if (verbose) std::fprintf(stderr, "%s:%ld: not imported: %s\n", file.c_str(), d.line, d.detail.c_str());
    }
    for (const auto& [reason, n] : byReason)
      std::printf("%-8s %8ld not imported: %s\n", file.c_str(), n, reason.c_str());
  }
  for (const auto& [file, list] : r.notes)
    for (const Problem& p : list) std::fprintf(stderr, "%s:%ld: %s\n", file.c_str(), p.line, p.reason.c_str());
  for (const auto& [file, reasons] : r.passed)
    for (const auto& [reason, n] : reasons) std::printf("%-8s %8ld passed over: %s\n", file.c_str(), n, reason.c_str());
  for (const auto& [what, n] : r.kept) std::printf("kept     %8ld %s\n", n, what.c_str());
  if (malformed) std::printf("%ld malformed lines (listed on standard error)\n", malformed);
}

// Disagreement between the files is only a warning: the cycle found is still returned and the
// import still counts as done.
std::string cycleOrWarn(const CycleInfo& c) {
  if (!c.agree) std::fprintf(stderr, "navimport: the files name different data cycles\n");
  return c.cycle;
}

// The cast comes first so that the whole product is computed as a long. A grid of 2 by 3 degrees
// with a side of 10 has 2 * 3 * 10 * 10 = 600 cells.
long cellCount(const wd::GridHeader& h) {
  return static_cast<long>(h.latitudeDegrees()) * h.longitudeDegrees() * h.side * h.side;
}

// The directory is created first because canonical fails on a path that doesn't exist. Call this
// before anything that reads or writes a station file, since those names are resolved against the
// directory set here.
void useStation(const std::string& dir) {
  std::filesystem::create_directories(dir);
  wd::setStationDir(std::filesystem::canonical(dir).string());
}

// Unlike the commands that go through useStation, this one doesn't create the station: canonical
// throws if the directory is missing. The index is built from the navaids already in the station,
// so an import has to come first.
int runWinds(const Args& a) {
  if (a.paths.size() != 1) usage("winds takes STATION-DIR");
  if (a.sites.empty() && a.bulletin.empty()) usage("winds needs --sites or --bulletin");
  std::vector<WindsSite> list;
  if (!a.sites.empty()) list = readWindsSiteList(a.sites);
  // With a bulletin, its station lines decide which sites are used and the list is handed along as
  // a second source, empty if --sites was not given. Without one, the list itself is used.
  std::vector<WindsSite> sites = a.bulletin.empty() ? list : sitesOfBulletin(bulletinSiteIdents(a.bulletin), list);
  wd::setStationDir(std::filesystem::canonical(a.paths[0]).string());
  WindsIndex index = buildWindsIndex(sites, readStationNavaids());
  writeWindsIndex(index);
  for (const std::string& note : index.notes) std::fprintf(stderr, "winds: %s\n", note.c_str());
  std::printf("winds    %8zu sites, %zu reporting (%d under a nearby VOR), %d dropped (no VOR near)\n", sites.size(),
              index.stations.size(), index.substituted, index.dropped);
  std::printf("winds    %8d dependent navaids, %d farther than %.0f nm from every site\n", index.dependents,
              index.uncovered, kDependentNm);
  return 0;
}

// A station without a winds table and a table that had to be scrubbed are both reported as
// results, not failures, so the status is 0 in all three outcomes.
int runCarryWinds(const Args& a) {
  if (a.paths.size() != 2) usage("carry-winds takes OLD-STATION-DIR and STATION-DIR");
  std::string date, time;
  localNow(date, time);
  // The fixed positions depend on the layout of the texts localNow fills in; a change of that
  // layout must be followed here.
  WindsCarry c = carryWinds(a.paths[0], a.paths[1], date.substr(3, 2), time.substr(0, 2));
  if (!c.table)
    std::printf("winds    no winds table to carry over\n");
  else if (c.scrubbed)
    std::printf("winds    the old navaid list cannot be read (%s): the winds table is scrubbed\n", c.why.c_str());
  else
    std::printf("winds    %8ld navaids keep their winds, %ld new without winds, %ld gone from the list\n", c.carried,
                c.added, c.dropped);
  return 0;
}

// Carries out one command and returns the exit status. Each command checks its number of paths
// before it touches a file. Errors in the work itself are thrown and reach the handlers in main.
int run(const Args& a) {
  if (a.command == "import") {
    if (a.paths.size() != 2) usage("import takes DATA-DIR and STATION-DIR");
    NavData d = readNavData(a.paths[0], &a.region);
    // The cycle must be taken before the next statement, which moves the data into the import and
    // leaves d unusable.
    CycleInfo named = navDataCycle(d);
    ImportReport r = importIntoStation(std::move(d), a.region, a.paths[1]);
    printReport(r, a.verbose);
    std::string cycle = cycleOrWarn(named);
    std::printf("data cycle %s\n", cycle.empty() ? "(none)" : cycle.c_str());
    return 0;
  }
  if (a.command == "extract") {
    if (a.paths.size() != 2) usage("extract takes DATA-DIR and OUT-DIR");
    // Here the data is read without a region; the box is applied by extractNavData instead.
    NavData d = readNavData(a.paths[0]);
    printReport(extractNavData(d, a.region, a.paths[1]), a.verbose);
    return 0;
  }
  if (a.command == "cycle") {
    if (a.paths.size() != 1) usage("cycle takes DATA-DIR");
    std::string cycle = navDatCycle(a.paths[0]);
    // An empty date stands for a missing cycle, and the test below relies on that.
    std::string date = cycleEffectiveDate(cycle);
    if (date.empty()) {
      std::fprintf(stderr, "navimport: nav.dat names no data cycle\n");
      return 1;
    }
    std::printf("%s %s\n", cycle.c_str(), date.c_str());
    return 0;
  }
  if (a.command == "settings") {
    if (a.paths.size() != 2) usage("settings takes DATA-DIR and STATION-DIR");
    StationSetup s;
    s.name = a.name;
    s.navDate = cycleEffectiveDate(navDatCycle(a.paths[0]));
    // Tested before the directory is created, so a data directory without a cycle leaves no new
    // station behind.
    if (s.navDate.empty()) {
      std::fprintf(stderr, "navimport: nav.dat names no data cycle\n");
      return 1;
    }
    s.zulu = a.zuluGiven ? a.zulu : machineZuluOffset();
    localNow(s.date, s.time);
    std::filesystem::create_directories(a.paths[1]);
    wd::setStationDir(std::filesystem::canonical(a.paths[1]).string());
    writeStationFiles(s);
    std::printf("navigation data of %s, zulu offset %d hours\n", s.navDate.c_str(), s.zulu);
    return 0;
  }
  if (a.command == "airspace") {
    if (a.paths.size() != 2) usage("airspace takes FACTS-FILE and STATION-DIR");
    // Opened as binary so that the parser gets the bytes unchanged. The facts are parsed before
    // useStation, so a file that makes the parser throw creates no station directory.
    std::ifstream in(a.paths[0], std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + a.paths[0]);
    std::string facts((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<ClassBAirport> airports = parseClassBFacts(facts);
    useStation(a.paths[1]);
    wd::GridHeader header = gridOfRegion(a.region);
    std::string grid = compileAirspaceGrid(airports, header);
    writeGridFile(wd::kAirspaceGrid, grid);
    // The count starts after the header, whose bytes could happen to equal the Class B code.
    long marked = std::count(grid.begin() + wd::kGridHeaderRecords, grid.end(), kClassBCode);
    std::printf("airspace grid: %zu Class B airports, %ld of %ld cells in their veils\n", airports.size(), marked,
                cellCount(header));
    return 0;
  }
  if (a.command == "terrain") {
    if (a.paths.size() < 2) usage("terrain takes STATION-DIR and one TILE or more");
    useStation(a.paths[0]);
    wd::GridHeader header = gridOfRegion(a.region);
    // Without --box, an existing airspace grid supplies the rectangle: readGridHeader overwrites
    // header as a side effect of the test. With --box, or with no airspace grid, the header made
    // from the region stays. The order of the conditions matters, as a file is read only when it
    // is needed and known to exist.
    if (!a.boxGiven && wd::fileExists(wd::kAirspaceGrid) &&
        !wd::readGridHeader(wd::readWholeFile(wd::kAirspaceGrid), header))
      throw std::runtime_error("the airspace grid is damaged; give the terrain grid a --box");
    TerrainCells cells = emptyTerrain(header);
    // Starts at 1 because the first path is the station. The tiles are added in the order given on
    // the command line.
    for (size_t i = 1; i < a.paths.size(); ++i) {
      const std::string& tile = a.paths[i];
      std::string ext = std::filesystem::path(tile).extension().string();
      // Only the all-lower and all-upper spellings count as SRTM tiles; any other extension goes
      // to the reader that expects a .hdr file.
      bool hgt = ext == ".hgt" || ext == ".HGT";
      addRaster(cells, hgt ? readHgtTile(tile) : readHdrRaster(tile));
    }
    std::string grid = terrainGridFile(cells);
    writeGridFile(wd::kTerrainGrid, grid);
    // The block before the first degree square holds no cells.
    long empty = std::count(grid.begin() + wd::kGridHeaderRecords, grid.end(), static_cast<char>(wd::kGridNoData)) -
                 header.side * header.side + 1;
    // The filler is taken off the count so that it can be set against cellCount, which covers
    // degree squares only: for a side of 10, 100 - 1 = 99 bytes.
    std::printf("terrain grid: %ld samples, %ld of %ld cells without data\n", cells.samples, empty, cellCount(header));
    return 0;
  }
  if (a.command == "winds") return runWinds(a);
  if (a.command == "carry-winds") return runCarryWinds(a);
  if (a.command == "states") {
    if (a.paths.size() != 2) usage("states takes TOPOJSON and STATION-DIR");
    std::ifstream in(a.paths[0], std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + a.paths[0]);
    std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::vector<wd::GeoPoint>> arcs = wd::topoJsonArcs(json);
    // Checked before useStation, so a wrong input file neither creates a station nor replaces its
    // boundaries.
    if (arcs.empty()) throw std::runtime_error(a.paths[0] + " is not a TopoJSON topology with arcs");
    useStation(a.paths[1]);
    wd::writeWholeFile(wd::kStateBoundaries, wd::stateLinesText(arcs));
    std::printf("state boundaries: %zu lines\n", arcs.size());
    return 0;
  }
  usage("unknown command " + a.command);
}

}  // namespace

// Returns run's status, or 1 after an exception; usage errors end the program with 2 before
// getting here. The allocator is set up first so that the bound holds for the blocks the work
// allocates.
int main(int argc, char** argv) {
  // Blocks of a quarter megabyte and more (rows, records, file images) are
  // mapped each for itself and handed back when freed. Otherwise the
  // allocator raises that bound to the largest block freed so far, and the
  // import's threads then hold freed blocks in their heaps while the others
  // grow theirs: some 2 MB more at the peak.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  Args a = parseArgs(argc, argv);
  try {
    return run(a);
  } catch (const wd::RuntimeError& e) {
    std::fprintf(stderr, "navimport: error %d: %s\n", e.number(), e.what());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "navimport: %s\n", e.what());
  }
  return 1;
}
