/*
 * Asks a question on row 1 and repeats it until a reply is accepted or the wait runs out.
 */
#include "shell/state/row1_prompt.h"

#include <algorithm>

#include "common/console.h"
#include "shell/state/screen_routines.h"

namespace wd {

std::optional<std::string> askOnRow1(std::string_view prompt,
                                     const std::function<bool(std::string_view)>& allowed) {
  for (;;) {
    clearRow(1);
    print(prompt);
    cursor(true);
    // A 20-character prompt leaves the cursor at column 21, so the reply gets 59 characters.
    std::optional<std::string> reply =
        lineInputFor(kPromptIdleSeconds, static_cast<size_t>(std::max(1, 80 - cursorCol())));
    cursor(false);
    if (!reply || allowed(*reply)) return reply;
    beep();
  }
}

}  // namespace wd
