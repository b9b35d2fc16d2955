// Stand-ins of the weather terminal programs (GWDI.EXE, ACCU.EXE, TABS.EXE),
// the DUAT program FOX.EXE and the manual-entry program M.EXE. Each reads
// DIAL (and WEATHER) as the real one would and writes the capture DIAL
// names, from the source the operator set for the entry.
#pragma once

#include <string>

namespace wd {

// The fields of DIAL a stand-in uses.
struct DialHandOver {
  std::string entryName;
  std::string dialString;
  std::string user;
  std::string captureFile;  // "FBOW1.DAT" or "FBOW2.DAT"
};

// DIAL as read; false when it is missing or not a dial record.
bool readDialHandOver(DialHandOver& dial);

// The source key of a call: the entry digit the program and network stand
// for ("1" GWDI, "2" ACCU, "3"-"5" TABS by network, FOX the digit of its
// argument). "" when the program does not know the call.
std::string callKey(const std::string& program, const std::string& commandTail);

// A terminal program or FOX.EXE; the exit code is 0 when a capture was
// written.
int terminalStandInMain(const std::string& program, const std::string& commandTail);

// M.EXE: the operator types or pastes a bulletin (or the source set for
// "M" is taken); what was typed becomes FBOW1.DAT.
int manualWindsMain(const std::string& commandTail);

}  // namespace wd
