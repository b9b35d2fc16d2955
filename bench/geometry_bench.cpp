// The legs of a 30-fix plan in both route modes.
#include <benchmark/benchmark.h>

#include "planner/log/geometry.h"

namespace wd {
namespace {

Plan thirtyFixPlan() {
  Plan p;
  p.maxWaypoints = kMaxWaypointsRnav;
  p.fixCount = 30;
  for (int i = 1; i <= 30; ++i) {
    // A zig-zag from the east coast to the west, 30 to 48 degrees north.
    p.latitude[i] = static_cast<float>((30 + (i * 7) % 18) * 3600 + i * 37);
    p.longitude[i] = static_cast<float>((72 + i * 1.6) * 3600);
  }
  return p;
}

void BM_Legs(benchmark::State& state) {
  Plan p = thirtyFixPlan();
  int mode = static_cast<int>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(computeLegs(p, mode, kSegmentLimit));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 29);
}
BENCHMARK(BM_Legs)->Arg(kGreatCircle)->Arg(kRhumb)->ArgName("mode");

}  // namespace
}  // namespace wd
