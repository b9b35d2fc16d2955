// The weather dialing directory: the list of the nine services, the modem
// settings and the one-key commands, in winds ("0") or weather ("1") mode.
#pragma once

#include <string>

#include "shell/dial/directory_file.h"

namespace wd {

// The directory while it is open.
struct Directory {
  DirectoryFile file;
  DirectoryColours colours;
  std::string routeText;  // weather mode: shown on row 25
};

inline constexpr const char* kManualDuatTitle = " MANUAL / DUAT ";

// The whole directory in shell().dialMode. A first key given (an alarm's
// vendor digit, "W" of the alarm follow-up) is taken without waiting, and
// the directory then leaves after that one command: nobody is at the desk.
// A key typed ahead (one that ended a pause before) is the first command of
// a pilot who is there.
void runDirectory(const std::string& routeText, const std::string& firstKey = {},
                  const std::string& typedAhead = {});

// The frame, title, column header and command keys.
void iBorder(const Directory& dir, int text, int background, int highlight);
void drawDirectoryList(const Directory& dir);

// Checks and calls entry shell().lastEntry. False when the entry has no
// number or no logon (the refusal box is shown, and waited on only when
// attended).
bool fbDialNumber(Directory& dir, bool attended);

}  // namespace wd
