// The planner's command line (8 words) and the PASTE hand-over.
#pragma once

#include "common/station_files.h"

#include <array>
#include <string>
#include <string_view>

namespace wd {

inline constexpr int kPasteRecordLength = 28;

// The words of a command tail: split on single blanks, at most 8 (later
// words are ignored), a word "X" or "x" empty.
std::array<std::string, 8> commandWords(std::string_view tail);

// Sets the run state from the command tail and, when it lacks a departure or
// a destination, from PASTE.
void applyCommandLine(std::string_view tail);

// Takes record 1 of PASTE as departure and destination and deletes the file;
// an empty PASTE stays in place (a missing one is created empty).
void takePasteHandOver();

// True for a print-out target a command line may name: the station printer,
// or a plain DOS file name in the station directory that is neither a
// station program nor one of the station's own files.
bool acceptablePrintTarget(std::string_view device);

}  // namespace wd
