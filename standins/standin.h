// Stand-ins for the outside programs the station starts but does not
// contain. Each shows one screen that says what it stands in for and what it
// was given, and waits for a key; those that take the shell's place start
// ZAROR again.
#pragma once

#include <string>
#include <string_view>

namespace wd {

struct StandIn {
  const char* name;        // the program's name, as the station starts it
  const char* standsFor;   // what the real program is
  const char* startedBy;   // where the station starts it
  bool replacesShell;      // started in the shell's place: ZAROR again when done
  double returnsAfter;     // seconds without a key before it returns; 0 = waits
};

// The stand-in of a program name, or nullptr.
const StandIn* findStandIn(std::string_view name);

// The stand-in's screen; returns its exit code.
int runStandIn(const StandIn& standIn, const std::string& commandTail);

// Draws the frame and heading every stand-in screen shares.
void drawStandInScreen(const StandIn& standIn, const std::string& commandTail);

// PONDO: asks for the aircraft's figures and writes its fuel-burn file.
int pondoMain(const std::string& commandTail);

// S: alternate route sheets in POSSIBLE from INFLUENC over the Victor
// matrix, then the planner again. A missing INFLUENC or router file is
// error 53.
[[noreturn]] int alternateRoutesMain(const std::string& commandTail);

}  // namespace wd
