// The preferred-route pool at its largest: a recall and a save of the last
// pair of 4998 routes, each a scan of the whole index.
#include <benchmark/benchmark.h>

#include "common/console_harness.h"
#include "common/station_path.h"
#include "planner/route/preferred_routes.h"
#include "planner/route/route_word.h"

namespace wd {
namespace {

class FullPool {
 public:
  FullPool() {
    setStationDir(st.dir());
    std::string index(kPoolIndexLength, ' '), routes(kPoolRouteLength, ' ');
    for (int k = 2; k <= 4999; ++k) {
      index += poolKey("A" + std::to_string(k), "B");
      routes += std::string(1, '\x03') + std::string(kPoolRouteLength - 1, 'w');
    }
    st.write("PREFNAVX.V", index);
    st.write("PREFNAVX.RTE", routes);
  }
  TestStation st;
};

void BM_RecallLastPair(benchmark::State& state) {
  FullPool pool;
  const std::string key = poolKey("A4999", "B");
  for (auto _ : state) benchmark::DoNotOptimize(recallPool(key));
}
BENCHMARK(BM_RecallLastPair)->Unit(benchmark::kMillisecond);

void BM_SaveLastPair(benchmark::State& state) {
  FullPool pool;
  const std::string key = poolKey("A4999", "B");
  const std::vector<std::string> words(3, emptyRouteWord());
  for (auto _ : state) benchmark::DoNotOptimize(savePool(key, words));
}
BENCHMARK(BM_SaveLastPair)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wd
