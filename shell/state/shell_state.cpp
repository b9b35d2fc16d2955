/*
 * Holds the shell's one state record and loads its navaid list on demand.
 */
#include "shell/state/shell_state.h"

namespace wd {
namespace {

ShellState g_shell;

}  // namespace

ShellState& shell() { return g_shell; }

void resetShellState() { g_shell = ShellState{}; }

// The reference points into the record, so releasing or resetting the list changes what a holder
// sees.
const NavaidList& loadedNavaids() {
  if (!g_shell.navaidsLoaded) {
    g_shell.navaids = loadNavaidList();
    g_shell.navaidsLoaded = true;
  }
  return g_shell.navaids;
}

std::string framedTitle(std::string_view text) { return "\x10" + std::string(text) + "\x11"; }

}  // namespace wd
