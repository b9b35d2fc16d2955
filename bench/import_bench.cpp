// The import of the contiguous United States from the full open data set
// (scripts/fetch-navdata): reading and parsing the four files, and building
// and writing the station's database from them, against the least any
// import must do: read the four files and split every line into columns
// (the whole import also runs that floor beside each of its runs and prints
// its time over the floor's as xFloor).
// The data directory is $WINGDESK_NAVDATA, else navdata/ in the repository,
// else the bundled sample (then the figures are the sample's).
//
// The sample's apt.dat holds only the rows the station reads; a full one is
// mostly taxiway, sign and frequency rows. The "Padded" cases run the sample
// with 600 such rows after every runway row (some 95 MB), as a stand-in for
// the full file where it cannot be fetched.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "bench/bench_data.h"
#include "common/console_harness.h"
#include "common/station_path.h"
#include "tools/navimport/import.h"
#include "tools/navimport/xplane_lines.h"

namespace wd::navimport {
namespace {

const Region kContinentalUs{24, 50, 66, 125};

// The sample with a padded apt.dat, made once in a temporary directory.
std::string paddedDir() {
  static const TestStation dir;
  static const bool made = [] {
    std::filesystem::path from = sampleDataDir();
    for (const char* name : {kNavFile, kFixFile, kAwyFile})
      std::filesystem::copy_file(from / name, std::filesystem::path(dir.dir()) / name);
    std::ifstream in(from / kAptFile, std::ios::binary);
    std::ofstream out(std::filesystem::path(dir.dir()) / kAptFile, std::ios::binary);
    const std::string filler =
        "111  41.97830000 -087.90300000\n112  41.97830000 -087.90300000  41.97830000 -087.90300000\n"
        "120 A2 Taxiway\n1050 12345 LCL\n";
    for (std::string line; std::getline(in, line);) {
      out << line << '\n';
      if (line.rfind("100 ", 0) == 0)
        for (int i = 0; i < 150; ++i) out << filler;
    }
    return true;
  }();
  (void)made;
  return dir.dir();
}

std::string dirOf(const char* which) { return std::string(which) == "Padded" ? paddedDir() : benchDataDir(); }

const NavData& data() {
  static const NavData d = readNavData(benchDataDir());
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

// Each file read in one read of its size, every line split into its columns
// (up to the 20 of a runway row) with the importer's own splitter.
size_t minimalReadAndSplit(const std::string& dir) {
  size_t columns = 0;
  for (const char* name : {kNavFile, kFixFile, kAwyFile, kAptFile}) {
    std::ifstream in(std::filesystem::path(dir) / name, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::string_view all(bytes), c[20], rest;
    for (size_t pos = 0; pos < all.size();) {
      size_t end = all.find('\n', pos);
      if (end == std::string_view::npos) end = all.size();
      columns += splitColumns(all.substr(pos, end - pos), c, 20, &rest);
      pos = end + 1;
    }
  }
  return columns;
}

void BM_MinimalReadAndSplit(benchmark::State& state, const char* which) {
  std::string dir = dirOf(which);
  for (auto _ : state) benchmark::DoNotOptimize(minimalReadAndSplit(dir));
}
BENCHMARK_CAPTURE(BM_MinimalReadAndSplit, Data, "Data")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_MinimalReadAndSplit, Padded, "Padded")->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ReadAndParseFourFiles(benchmark::State& state, const char* which) {
  std::string dir = dirOf(which);
  for (auto _ : state) benchmark::DoNotOptimize(readNavData(dir));
}
BENCHMARK_CAPTURE(BM_ReadAndParseFourFiles, Data, "Data")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_ReadAndParseFourFiles, Padded, "Padded")->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ImportContinentalUs(benchmark::State& state) {
  const NavData& d = data();
  TestStation st;
  setStationDir(st.dir());
  ImportReport r;
  for (auto _ : state) r = importNavData(d, kContinentalUs);
  setCounters(state, r);
}
BENCHMARK(BM_ImportContinentalUs)->Unit(benchmark::kMillisecond)->Iterations(10);

// What an operator waits for: files to station directory, each input read a
// piece at a time and cut to the region, as navimport import does.
void BM_WholeImportContinentalUs(benchmark::State& state, const char* which) {
  std::string dir = dirOf(which);
  TestStation st;
  setStationDir(st.dir());
  ImportReport r;
  // The floor beside each run, untimed, so that the ratio is of one moment's
  // machine.
  using Clock = std::chrono::steady_clock;
  Clock::duration imports{}, floors{};
  for (auto _ : state) {
    state.PauseTiming();
    Clock::time_point t0 = Clock::now();
    benchmark::DoNotOptimize(minimalReadAndSplit(dir));
    Clock::time_point t1 = Clock::now();
    state.ResumeTiming();
    r = importNavData(readNavData(dir, &kContinentalUs), kContinentalUs);
    imports += Clock::now() - t1;
    floors += t1 - t0;
  }
  setCounters(state, r);
  state.counters["xFloor"] = std::chrono::duration<double>(imports) / std::chrono::duration<double>(floors);
}
BENCHMARK_CAPTURE(BM_WholeImportContinentalUs, Data, "Data")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_WholeImportContinentalUs, Padded, "Padded")->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace wd::navimport
