// Loading the navaid identifier list and finding navaids in it.
#include <benchmark/benchmark.h>

#include "common/console_harness.h"
#include "common/station_path.h"
#include "navdb/navaid_list.h"
#include "navdb/navdb_test_fixture.h"

namespace wd {
namespace {

// Three timings share one station of 3000 navaids, built on first use and kept until the program
// exits. Each benchmark calls station() before its timed loop, so writing the files is not
// measured.
constexpr int kNavaids = 3000;

struct Station {
  TestStation dir;
  std::vector<std::string> ids = spreadIdentifiers(kNavaids);
  Station() {
    // Must precede the write, which is given no directory of its own.
    setStationDir(dir.dir());
    writeBareNavaids(ids);
  }
};

Station& station() {
  static Station s;
  // Repeated on every call: the constructor runs only once, and another setStationDir call may
  // have changed the directory since.
  setStationDir(s.dir.dir());
  return s;
}

void BM_LoadNavaidList(benchmark::State& state) {
  station();
  for (auto _ : state) benchmark::DoNotOptimize(readNavaidList());
}
BENCHMARK(BM_LoadNavaidList)->Unit(benchmark::kMicrosecond);

void BM_FindEveryNavaid(benchmark::State& state) {
  Station& s = station();
  NavaidList list = readNavaidList();
  for (auto _ : state) {
    int found = 0;
    for (const std::string& id : s.ids) found += findNavaid(list, id).found;
    if (found != kNavaids) state.SkipWithError("a navaid was not found");
  }
  // Counts single lookups: 10 iterations give 30000 items, while the reported time is for a whole
  // pass of 3000.
  state.SetItemsProcessed(state.iterations() * kNavaids);
}
BENCHMARK(BM_FindEveryNavaid)->Unit(benchmark::kMicrosecond);

void BM_FindMissingNavaid(benchmark::State& state) {
  station();
  NavaidList list = readNavaidList();
  for (auto _ : state) benchmark::DoNotOptimize(findNavaid(list, "ZZ9"));
}
BENCHMARK(BM_FindMissingNavaid);

}  // namespace
}  // namespace wd
