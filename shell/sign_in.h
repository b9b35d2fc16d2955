// The pilot's sign-in before the planner or the weight-and-balance program,
// and the LAST box with the last planning session.
#pragma once

#include <string>
#include <string_view>

#include "common/station_state.h"  // tailNumberAllowed

namespace wd {

// The three prompts on row 1; an empty reply, a reply of blanks or ten
// minutes without a key cancel (signInCancelled), "/" at the first keeps the
// last flight's pilot.
void signIn();

// Rows 19-23 in colour foreground on background.
void drawLastBox(int foreground, int background);

// Whole minutes from the start to the end clock reading (seconds since
// midnight), across midnight when the start is later; at least 1. The text
// has a leading blank.
std::string totalMinutesText(float endSeconds, float startSeconds);

// ID.ING, then VARIABLE.ING with the current date and time.
void writeSignIn();

// A reply that can stand as a field of the comma-separated station files.
bool fieldReplyAllowed(std::string_view reply);

}  // namespace wd
