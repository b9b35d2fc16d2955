// The planner's one-line messages on row 1 and the "STRIKE ANY KEY" prompt.
#pragma once

#include <string>
#include <string_view>

namespace wd {

// A message for row 1 at the next menu display (it replaces the plan's
// heading remark there and ends an external request).
void setStatusMessage(std::string text);

// Shows a message on row 1 now, black on white, at most 79 characters, the
// rest of the row cleared.
void showMessageLine(std::string_view cp437Text);

// Discards type-ahead, shows "STRIKE ANY KEY" blinking on row 1 at column 66
// with a bell, waits for a key and erases the prompt. A command-line request
// goes on at once.
void strikeAnyKey();

// Both: the message now, then the prompt.
void showMessageAndWait(std::string_view cp437Text);

}  // namespace wd
