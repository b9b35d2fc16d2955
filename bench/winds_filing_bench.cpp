// Filing a full low and high bulletin of the contiguous United States: 180
// stations in the standard layout and 180 in the high layout, on a list of
// 2500 navaids (the contiguous US has about 2470) with 2160 dependents.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "common/console_harness.h"
#include "common/station_path.h"
#include "navdb/navdb_test_fixture.h"
#include "shell/state/shell_state.h"
#include "winds/reporting_index.h"
#include "shell/winds/winds_filing.h"

namespace wd {
namespace {

constexpr int kNavaids = 2500;
constexpr int kSpacing = 13;  // a station, then its 12 dependents
constexpr int kStations = 180;

struct Station {
  TestStation dir;
  std::string capture;
  Station() {
    setStationDir(dir.dir());
    std::vector<std::string> ids = spreadIdentifiers(kNavaids);
    writeBareNavaids(ids);
    dir.write("SUBST.EXE", " 0 \r\n");

    // Every 13th navaid from line 8 reports; the 12 after it depend on it.
    std::vector<ReportingStation> index;
    std::string low = "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000\r\n";
    std::string high = "FT   45000  53000\r\n";
    for (int s = 0; s < kStations; ++s) {
      int line = kSpacing * s + 8;
      ReportingStation r{line, {}};
      for (int d = line + 1; d < line + kSpacing; ++d) r.dependents.push_back(d);
      index.push_back(r);
      char text[128];
      std::snprintf(text, sizeof text, "%s %02d15 %02d22+05 3126+00 3231-05 3342-17 3450-29 735845 515552 990062\r\n",
                    ids[static_cast<size_t>(line - 1)].c_str(), s % 36, (s + 5) % 36);
      low += text;
      std::snprintf(text, sizeof text, "%s 750945 760952\r\n", ids[static_cast<size_t>(line - 1)].c_str());
      high += text;
    }
    writeReportingIndex(index);
    capture = "VALID 201800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000\r\n" + low + high;
  }
};

void BM_FileFullBulletin(benchmark::State& state) {
  static Station station;
  setStationDir(station.dir.dir());
  for (auto _ : state) {
    state.PauseTiming();
    station.dir.write("FBOW1.DAT", station.capture);
    station.dir.remove("WINDSALO");
    resetShellState();
    shell().navaidCount = kNavaids;
    shell().windsFetched = true;
    shell().needsScrub = true;
    state.ResumeTiming();
    RunResult r = runConsole([](const std::string&) { fileWinds(); return 0; }, station.dir, ConsoleRun{});
    if (r.end != RunEnd::kReturned) state.SkipWithError(r.error.c_str());
  }
  // The last dependent of the last station took its 12000 ft wind.
  const size_t last = kSpacing * (kStations - 1) + 8 + kSpacing - 1;
  std::string table = station.dir.read("WINDSALO");
  if (table.size() < last * 108 || table.substr((last - 1) * 108 + 36, 9) != "320 31-05")
    state.SkipWithError("the bulletin was not filed");
}
BENCHMARK(BM_FileFullBulletin)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wd
