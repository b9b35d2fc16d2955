// The dialing directory: building a long route's briefing requests, and a
// whole F10 on the headless console (the directory opened and drawn, entry
// 1 dialled through its terminal-program stand-in, the capture filed).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "shell/dial/dial_test_station.h"
#include "shell/dial/weather_requests.h"
#include "standins/terminal_program.h"

namespace wd {
namespace {

void BM_WeatherRequestsOfALongRoute(benchmark::State& state) {
  std::vector<std::string> idents;
  for (int i = 0; i < 300; ++i) idents.push_back("X" + std::to_string(i));
  for (auto _ : state) benchmark::DoNotOptimize(weatherRequests(vendorProfile(1), idents, {"CHI"}, {"MEX"}));
}
BENCHMARK(BM_WeatherRequestsOfALongRoute);

void BM_WindsCallThroughTheDirectory(benchmark::State& state) {
  DialStation st;
  st.installProgram("GWDI.EXE");
  st.write("FB.TXT", "FT  3000    6000\r\n");
  st.write(kVendorSourcesFile, "1 0 FB.TXT\r\n");
  for (auto _ : state) {
    ConsoleRun run = shellRun("{wait 1}{F10}{wait 1}1{wait 1}{Esc}", 120);
    run.onRun = [](const std::vector<std::string>& argv) { return terminalStandInMain(argv[0], argv[1]); };
    benchmark::DoNotOptimize(runShell(st, run));
  }
}
BENCHMARK(BM_WindsCallThroughTheDirectory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wd
