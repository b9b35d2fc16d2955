// The questions the shell asks on row 1 (the sign-in, the tail number for
// PONDO). None of them holds the shell for ever: an unattended desk must get
// back to its scrubs, refreshes and alarm.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wd {

// As long as the planner's menu waits for a key.
inline constexpr double kPromptIdleSeconds = 600;

// Clears row 1, prints the prompt and reads a reply until `allowed` takes it;
// a refused reply beeps and the prompt comes again. nullopt when no key came
// for kPromptIdleSeconds.
std::optional<std::string> askOnRow1(std::string_view prompt,
                                     const std::function<bool(std::string_view)>& allowed);

}  // namespace wd
