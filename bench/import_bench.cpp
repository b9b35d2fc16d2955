// The import of the contiguous United States from the full open data set
// (scripts/fetch-navdata): reading and parsing the four files, and building
// and writing the station's database from them, against the least any
// import must do: read the four files and split every line into columns.
// The data directory is $WINGDESK_NAVDATA, else navdata/ in the repository,
// else the bundled sample (then the figures are the sample's).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/console_harness.h"
#include "common/station_path.h"
#include "tools/navimport/import.h"

namespace wd::navimport {
namespace {

std::string dataDir() {
  if (const char* env = std::getenv("WINGDESK_NAVDATA")) return env;
  std::filesystem::path repo = std::filesystem::path(__FILE__).parent_path().parent_path();
  if (std::filesystem::exists(repo / "navdata" / "apt.dat")) return (repo / "navdata").string();
  return (repo / "sample" / "navdata").string();
}

const Region kContinentalUs{24, 50, 66, 125};

const NavData& data() {
  static const NavData d = readNavData(dataDir());
  return d;
}

void setCounters(benchmark::State& state, const ImportReport& r) {
  auto kept = [&](const char* what) {
    auto it = r.kept.find(what);
    return it == r.kept.end() ? 0.0 : static_cast<double>(it->second);
  };
  state.counters["VORs"] = kept("VOR") + kept("VOR-DME") + kept("VORTAC");
  state.counters["NDBs"] = kept("NDB") + kept("NDB-DME");
  state.counters["xsctns"] = kept("intersections");
  state.counters["airports"] = kept("airports");
}

// Each file read in one read of its size, every line split on blanks.
void BM_MinimalReadAndSplit(benchmark::State& state) {
  std::string dir = dataDir();
  for (auto _ : state) {
    long columns = 0;
    for (const char* name : {kNavFile, kFixFile, kAwyFile, kAptFile}) {
      std::ifstream in(std::filesystem::path(dir) / name, std::ios::binary | std::ios::ate);
      std::string bytes(static_cast<size_t>(in.tellg()), '\0');
      in.seekg(0);
      in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      bool inColumn = false;
      for (char c : bytes) {
        bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (!blank && !inColumn) ++columns;
        inColumn = !blank;
      }
    }
    benchmark::DoNotOptimize(columns);
  }
}
BENCHMARK(BM_MinimalReadAndSplit)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ReadAndParseFourFiles(benchmark::State& state) {
  std::string dir = dataDir();
  for (auto _ : state) benchmark::DoNotOptimize(readNavData(dir));
}
BENCHMARK(BM_ReadAndParseFourFiles)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ImportContinentalUs(benchmark::State& state) {
  const NavData& d = data();
  TestStation st;
  setStationDir(st.dir());
  ImportReport r;
  for (auto _ : state) r = importNavData(d, kContinentalUs);
  setCounters(state, r);
}
BENCHMARK(BM_ImportContinentalUs)->Unit(benchmark::kMillisecond)->Iterations(10);

// What an operator waits for: files to station directory.
void BM_WholeImportContinentalUs(benchmark::State& state) {
  std::string dir = dataDir();
  TestStation st;
  setStationDir(st.dir());
  ImportReport r;
  for (auto _ : state) r = importNavData(readNavData(dir), kContinentalUs);
  setCounters(state, r);
}
BENCHMARK(BM_WholeImportContinentalUs)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace wd::navimport
