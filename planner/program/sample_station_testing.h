// Test support: the bundled sample station as the planner finds it after a
// sign-in.
#pragma once

#include "common/console_harness.h"

namespace wd::testing {

// The whole sample data set imported, the settings of SAMPLE FBO, and the
// shell that menu Esc goes back to; the station directory is set to it.
void makeSampleStation(const TestStation& st, const char* sampleDir);

}  // namespace wd::testing
