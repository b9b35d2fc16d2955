#include "shell/state/shell_state.h"

namespace wd {
namespace {

ShellState g_shell;

}  // namespace

ShellState& shell() { return g_shell; }

void resetShellState() { g_shell = ShellState{}; }

std::string framedTitle(std::string_view text) { return "\x10" + std::string(text) + "\x11"; }

}  // namespace wd
