// The corruption matrix: every file of a station damaged in each of five
// ways, the station's requests run on each, and each outcome classified
// against the run on the sound station. Run on demand (tools/damagematrix/
// damage-matrix makes the station and runs this), never in CI.
//
//   damage_matrix STATION-DIR [--file NAME]... [--limit SECONDS] [--dump DIR]
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "planner/route/preferred_routes.h"
#include "planner/route/route_screens.h"
#include "prefconv/prefconv_testing.h"
#include "tools/damagematrix/damages.h"
#include "tools/damagematrix/matrix_run.h"

namespace wd::matrix {
namespace {

namespace fs = std::filesystem;

struct Station {
  Files files;                        // every file that is not a program
  std::vector<std::string> programs;  // executables, run as placeholders
};

// The owner's execute bit alone decides what is a program. Programs are kept by name only and
// never damaged; other files are kept with their bytes under their path relative to the station,
// the form that --file expects.
Station readStation(const std::string& dir) {
  Station s;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    std::string name = fs::relative(e.path(), dir).string();
    if ((e.status().permissions() & fs::perms::owner_exec) != fs::perms::none) {
      s.programs.push_back(name);
      continue;
    }
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    s.files[name] = bytes.str();
  }
  return s;
}

// Each entry gives name, program, command tail, keys, time limit, files handed over, and whether
// the program may wait for keys. The order counts, as run takes the fifth entry to file the winds
// table, and harmlessByNature knows two of the requests by name.
std::vector<Request> requests() {
  std::vector<Request> r;
  r.push_back({"K ORD-MCI", Program::kPlanner, "K X ORD MCI", "", 600, {}, false});
  r.push_back({"L ORD-DEN V", Program::kPlanner, "L X ORD DEN V", "", 600, {}, false});
  r.push_back({"J KORD-KDEN", Program::kPlanner, "J X %KORD %KDEN", "", 600, {}, false});
  // The handed-over record is two fields of 14 bytes, the 28 that the damage table lists for
  // PASTE. The request is marked as waiting, so a run that ends for want of keys is not taken for
  // a hang.
  r.push_back({"PASTE", Program::kPlanner, "", "", 120, {{"PASTE", padRight("%KORD", 14) + padRight("%KMCI", 14)}}, true});
  r.push_back({"alarm winds", Program::kShell, "10 1 10:01", "", 1500, {}, false});
  r.push_back({"ZAROR idle", Program::kShell, "", "", 300, {}, false});
  r.push_back({"PREFCONV", Program::kConverter, "C:", "", 60, {}, false});
  return r;
}

// Silent differences that carry no figure a pilot flies by: what the file
// holds is shown or stored as it is, and nothing is computed from it.
const char* harmlessByNature(const std::string& path, const std::string& request, const std::string& differs) {
  // Matched without the directory, so an entry holds wherever in the station the file lies.
  const std::string file = fs::path(path).filename().string();
  // The differences are a blank-separated list of file names; equal to the path, it means that no
  // other file came out different.
  if (differs == path) return "only the damaged file itself written back; every result the same";
  // This reason and the next hold for one request only; the same damage under another request
  // still counts as a silent wrong result.
  if (file == "WINDSALO" && request == "ZAROR idle") return "an invalid table scrubbed at start, as row 1 says";
  if (file == "PREFNAV.V" && request == "PREFCONV") return "old index texts carried over as they are";
  static const std::map<std::string, const char*> byNature = {
      {"AIRPORT.SSS", "an airport's state and name, shown as they are"},
      {"ID.ING", "the pilot's name, certificate and tail as signed in"},
      {"TIME.ING", "the last flight shown in the shell's box"},
      {"SAMPLEFB.TXT", "the stand-in's source text, filed as a bulletin would be"},
      {"SAMPLEWX.TXT", "the stand-in's briefing text, printed as it is"},
      {"FAAFORM", "the flight-plan form fields, carried to the form"},
      {"FBOW1.DAT", "the last capture, kept for printing"},
      {"FBOW2.DAT", "the last briefing, kept for printing"},
  };
  auto it = byNature.find(file);
  // Null means no excuse is known and the difference counts as wrong.
  return it == byNature.end() ? nullptr : it->second;
}

void dump(const std::string& dir, const Files& files) {
  for (const auto& [name, bytes] : files) {
    fs::path p = fs::path(dir) / name;
    // Names may hold a subdirectory, which must exist before the file can be opened.
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
}

char letter(Outcome o) {
  switch (o) {
    case Outcome::kCrash: return 'C';
    case Outcome::kHang: return 'H';
    case Outcome::kClearError: return 'E';
    case Outcome::kSilentWrong: return 'S';
    case Outcome::kHarmless: return '.';
  }
  return '?';
}

// Prepares the station, runs each request on it sound to get the baselines, then runs them again
// for each damage of each chosen file and prints a row of outcomes. The exit code is 2 when the
// setup fails and 1 when a crash, a hang or an unexcused silent difference was found.
int run(int argc, char** argv) {
  std::string dir;
  std::set<std::string> only;
  double limit = 60;
  std::string dumpDir;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--file" && i + 1 < argc) {
      only.insert(argv[++i]);
    } else if (a == "--dump" && i + 1 < argc) {
      dumpDir = argv[++i];
    } else if (a == "--limit" && i + 1 < argc) {
      limit = std::stod(argv[++i]);
    } else if (a == "-h" || a == "--help") {
      std::cout << "usage: damage_matrix STATION-DIR [--file NAME]... [--limit SECONDS] [--dump DIR]\n"
                   "  --file   only these station files (paths as in the station)\n"
                   "  --limit  real seconds before a run counts as hung (60)\n"
                   "  --dump   the outputs of each silent run and of its sound run, under DIR\n";
      return 0;
    } else {
      dir = a;
    }
  }
  if (dir.empty()) {
    std::cerr << "damage_matrix: name a station directory (scripts/mkstation makes one)\n";
    return 2;
  }
  Station st = readStation(dir);
  // The old preferred-route pool for the converter to take.
  st.files["PREFNAV.V"] = oldIndex("ORD-DEN") + oldIndex("ORD-MCI");
  st.files["PREFNAV.RTE"] = oldRoute(2, padRight("ORD", 33) + "DEN") + oldRoute(2, padRight("ORD", 33) + "MCI");

  // A preferred route for the J requests, saved as the planner saves one.
  {
    // The planner's own savePool writes the route on a separate test station, starting from the
    // pool files at hand, and the two results are copied back. If the station lacks one of them,
    // operator[] supplies an empty file to start from.
    TestStation pool;
    setStationDir(pool.dir());
    for (const char* f : {"PREFNAVX.V", "PREFNAVX.RTE"}) pool.write(f, st.files[f]);
    std::vector<std::string> rows;
    for (const char* w : {"%KORD", "ORD", "MCI", "%KDEN"}) rows.push_back(routeWordWithText(w));
    for (const char* to : {"%KDEN", "%KMCI"}) {
      // Only the last word changes: %KORD, ORD, MCI is saved once ending in %KDEN and once in
      // %KMCI.
      rows.back() = routeWordWithText(to);
      if (!savePool(poolKey("%KORD", to), rows)) return 2;
    }
    for (const char* f : {"PREFNAVX.V", "PREFNAVX.RTE"}) st.files[f] = pool.read(f);
  }

  const std::vector<Request> all = requests();
  // A filed winds table, as a station has one between scrubs.
  RunReport filing = runRequest(all[4], st.files, st.programs, nullptr, limit);
  for (const char* f : {"WINDSALO", "FBOW1.DAT", "FBOW2.DAT"})
    if (filing.written.count(f)) st.files[f] = filing.written.at(f);

  std::vector<RunReport> baselines;
  for (const Request& q : all) {
    // No baseline is passed, so this run is judged by its errors alone. One that fails is
    // reported, and the matrix goes on with it.
    baselines.push_back(runRequest(q, st.files, st.programs, nullptr, limit));
    const RunReport& b = baselines.back();
    std::cout << "sound station, " << q.name << ": " << (b.succeeded ? "succeeds" : "FAILS") << ", writes";
    for (const auto& [name, bytes] : b.written) std::cout << ' ' << name;
    if (!b.succeeded) std::cout << " (" << outcomeName(b.outcome) << ": " << b.note << ")";
    std::cout << '\n';
  }

  std::map<Outcome, int> totals;
  int byNature = 0;
  std::vector<std::string> silent;
  std::printf("\n%-22s %-7s", "file", "damage");
  // The name is cut to four letters; with the blank in front that makes five columns, the width of
  // a cell below.
  for (const Request& q : all) std::printf(" %-4.4s", q.name.c_str());
  std::printf("\n");
  for (const auto& [name, sound] : st.files) {
    if (!only.empty() && !only.count(name)) continue;
    std::set<std::string> seen;
    for (Damage d : kDamages) {
      std::string bytes = damaged(name, sound, d);
      // A one-byte file, for example, becomes empty both when emptied and when halved, so the
      // second gets no row. An empty file gets none at all.
      if (bytes == sound || !seen.insert(bytes).second) continue;  // no damage, or one already run
      // Copied afresh for each damage, so one file at a time differs from the sound station.
      Files files = st.files;
      files[name] = bytes;
      std::printf("%-22s %-7s", name.c_str(), damageName(d));
      for (size_t i = 0; i < all.size(); ++i) {
        // Holds pointers only; neither the baselines nor the station's files change while the
        // matrix runs.
        const Baseline before{&baselines[i], &st.files};
        RunReport r = runRequest(all[i], files, st.programs, &before, limit);
        Outcome o = r.outcome;
        // For a silent difference the note is the list of differing files, which harmlessByNature
        // compares with the path.
        const char* why = o == Outcome::kSilentWrong ? harmlessByNature(name, all[i].name, r.note) : nullptr;
        if (why) {
          // Counted apart from the totals, so an excused difference does not raise the exit code.
          ++byNature;
        } else {
          ++totals[o];
        }
        if (o == Outcome::kSilentWrong && !dumpDir.empty()) {
          std::string caseName = name + "." + damageName(d) + "." + all[i].name;
          // The case is to be a single directory, so OMNI/OMNI.V halved under "K ORD-MCI" becomes
          // OMNI_OMNI.V.half.K_ORD-MCI.
          for (char& c : caseName)
            if (c == '/' || c == ' ') c = '_';
          dump(dumpDir + "/" + caseName + "/damaged", r.written);
          dump(dumpDir + "/" + caseName + "/sound", baselines[i].written);
        }
        // Excused differences are listed too, with their reason, so that the excuse can be
        // checked; clear errors and harmless runs appear only in the grid.
        if (o == Outcome::kSilentWrong || o == Outcome::kCrash || o == Outcome::kHang)
          silent.push_back(std::string(outcomeName(o)) + (why ? " (harmless by nature: " + std::string(why) + ")" : "") +
                           ": " + name + " " + damageName(d) + ", " + all[i].name + ": " + r.note);
        std::printf("    %c", why ? 's' : letter(o));
      }
      std::printf("\n");
      // Shows each finished row at once, even when the output goes to a file.
      std::fflush(stdout);
    }
  }
  std::printf("\nC crash, H hang, E clear error, S silent wrong result, s silent by nature, . harmless\n");
  std::printf("crash %d, hang %d, clear error %d, silent wrong %d, silent by nature %d, harmless %d\n",
              totals[Outcome::kCrash], totals[Outcome::kHang], totals[Outcome::kClearError],
              totals[Outcome::kSilentWrong], byNature, totals[Outcome::kHarmless]);
  for (const std::string& s : silent) std::printf("%s\n", s.c_str());
  return totals[Outcome::kCrash] + totals[Outcome::kHang] + totals[Outcome::kSilentWrong] > 0 ? 1 : 0;
}

}  // namespace
}  // namespace wd::matrix

int main(int argc, char** argv) { return wd::matrix::run(argc, argv); }
