// The settings the planner reads at start: VARIABLE.ING, ID.ING, FAAFORM and
// the navaid count of OMNI.MAG (read by the navigation database code).
#pragma once

#include "common/station_files.h"

#include <cstdint>
#include <string_view>

namespace wd {


// Reads them all into the run state; a missing file is error 53.
void readPlannerSettings();

// FAAFORM's 16 fields; fields 11, 13, 14 and 15 set the aircraft performance.
void readFaaForm();

// Hundreds of feet from a number of feet; above 530 (53000 ft) is 530.
int16_t altitudeHundreds(double feet);

}  // namespace wd
