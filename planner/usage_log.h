// The usage log written when the planner leaves after computing a plan: the
// last-run record TIME.ING and one line appended to ACCOUNT.ING.
#pragma once

#include "common/station_files.h"

#include <string>
#include <string_view>

namespace wd {


// Writes both files when a plan was computed in this run and the run has not
// been logged yet; otherwise does nothing.
void writeUsageLog();

// Whole minutes used, counted across midnight: the seconds rounded, divided
// by 60, plus 1.
int minutesUsed(float startSeconds, float nowSeconds);

// A text fit for one field of a comma-separated record: commas and line
// breaks become blanks.
std::string recordText(std::string_view text);

}  // namespace wd
