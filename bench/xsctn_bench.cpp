// Finding an intersection in a national-size XSCTN file: the forward scan
// from the name's start record, read whole for each look-up.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/console_harness.h"
#include "common/station_path.h"
#include "navdb/xsctn_lookup.h"
#include "navdb/xsctn_writer.h"

namespace wd {
namespace {

constexpr int kFixes = 60000;

struct Station {
  TestStation dir;
  Station() {
    setStationDir(dir.dir());
    std::vector<XsctnEntry> entries;
    for (int i = 0; i < kFixes; ++i) {
      int n = static_cast<int>(static_cast<long long>(i) * (26 * 26 * 26 * 26) / kFixes);
      std::string name = {static_cast<char>('A' + n / 17576), static_cast<char>('A' + n / 676 % 26),
                          static_cast<char>('A' + n / 26 % 26), static_cast<char>('A' + n % 26), 'X'};
      entries.push_back({name, "415907 875417   "});
    }
    writeXsctnFiles(layoutXsctn(std::move(entries)), "XSCTN");
  }
};

Station& station() {
  static Station s;
  setStationDir(s.dir.dir());
  return s;
}

// The longest scans: the last name before "F    " (from record 3) and the
// last name of the file (from 60 %).
void BM_FindIntersection(benchmark::State& state, const char* name) {
  station();
  for (auto _ : state) benchmark::DoNotOptimize(scanXsctn(name));
}
BENCHMARK_CAPTURE(BM_FindIntersection, EndOfFirstGroup, "EZZZX");
BENCHMARK_CAPTURE(BM_FindIntersection, EndOfFile, "ZZZZX");
BENCHMARK_CAPTURE(BM_FindIntersection, NotOnFile, "ZZZZZ");

}  // namespace
}  // namespace wd
