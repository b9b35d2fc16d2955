// The sample station with the airway route %KORD JOT V8 V6 SNY %KDEN (38
// fixes) planned, for the benchmarks of what comes after a plan.
#pragma once

#include "bench/bench_data.h"
#include "common/console_harness.h"
#include "common/station_path.h"
#include "planner/program/sample_station_testing.h"

namespace wd {

struct PlannedStation {
  TestStation st;
  bool planned = false;
  PlannedStation() {
    testing::makeSampleStation(st, sampleDataDir().c_str());
    testing::planTypedRoute(st, {"%KORD", "JOT", "V8", "V6", "SNY", "%KDEN"});
    setStationDir(st.dir());
    planned = st.exists("PLANOMNI");
  }
};

}  // namespace wd
