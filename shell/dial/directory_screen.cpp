/*
 * Runs the dialing directory screen: it draws the entries and settings, reads keys and hands each
 * to a command that edits, prints, dials or leaves. A command answers with a Next value, and the
 * loop in runDirectory redraws as much as that value asks for or ends. Dialling and manual winds
 * close the directory file before other work starts, and the loop reopens it before anything is
 * drawn again. What happened is left in the shared shell state, such as the last entry, whether
 * winds were fetched and whether they still need scrubbing.
 */
#include "shell/dial/directory_screen.h"

#include "common/console.h"
#include "common/errors.h"
#include "common/frame.h"
#include "common/numbers.h"
#include "common/programs.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "shell/dial/colour_settings.h"
#include "shell/dial/entry_editor.h"
#include "shell/dial/popups.h"
#include "shell/dial/vendor_session.h"
#include "shell/winds/winds_viewer.h"
#include "shell/state/shell_state.h"
#include "winds/capture_files.h"
#include "shell/winds/winds_status.h"

namespace wd {
namespace {

struct ListColumn {
  std::string DirectoryEntry::*field;
  int column;
};

// The number is spread over columns 36, 38, 42 and 46. The dash at 45 is drawn separately by
// drawDirectoryList, as it is no field of the entry.
constexpr ListColumn kListColumns[] = {
    {&DirectoryEntry::name, 8},      {&DirectoryEntry::ldPrefix, 36}, {&DirectoryEntry::areaCode, 38},
    {&DirectoryEntry::exchange, 42}, {&DirectoryEntry::lineNumber, 46}, {&DirectoryEntry::baud, 53},
    {&DirectoryEntry::parity, 58},   {&DirectoryEntry::dataBits, 60}, {&DirectoryEntry::stopBits, 62},
    {&DirectoryEntry::echo, 65},
};

// The text is printed where the letters end, so with empty letters it starts at col itself.
void key(int row, int col, const DirectoryColours& c, std::string_view letters, std::string_view text) {
  color(c.dirHighlight, c.dirBackground);
  printAt(row, col, letters);
  color(c.dirText, c.dirBackground);
  print(text);
}

void drawScreen(const Directory& dir) {
  const DirectoryColours& c = dir.colours;
  color(c.dirText, c.dirBackground);
  cls();
  cursor(false);
  iBorder(dir, c.dirText, c.dirBackground, c.dirHighlight);
  drawDirectoryList(dir);
}

// Records the call as not completed and shows why. The wait for a key is skipped in an unattended
// run, where it would hold up the program.
void refuse(const Directory& dir, bool attended, const std::string& what, const std::string& hint) {
  const DirectoryColours& c = dir.colours;
  shell().dialCompleted = false;
  iMenuBlo(c.popText, c.popBackground, 10, 2, 15, 78, 100);
  cursor(false);
  printAt(11, 9, "Selection number " + std::to_string(shell().lastEntry) + " " + what);
  printAt(12, 9, hint);
  printAt(13, 9, "Press any key to continue....");
  if (attended) dialKey();
}

void printCapture(const char* name) {
  // The title is set for the duration of the copy; if the copy raises, it still names the file
  // being printed.
  shell().activityTitle = name;
  copyFileToPrinter(stationFile(name));
  shell().activityTitle.clear();
}

constexpr const char* kManualWindsName = "MANUAL WINDS";

// M: the manual-entry program writes the capture itself. The old capture
// goes first, so that a run that wrote nothing files nothing.
void manualWinds(Directory& dir) {
  ShellState& s = shell();
  dir.file.close();
  s.activityTitle = kManualDuatTitle;
  // The program is looked up before the old capture is deleted, so a missing M.EXE costs no data.
  if (findProgram("M.EXE").empty()) raise(kFileNotFound, "M.EXE");
  if (fileExists(kWindsCapture)) deleteFile(kWindsCapture);
  runAndWait("M.EXE");
  // No entry was dialled: the capture's end block must not name the last one.
  s.calledEntryName = padRight(kManualWindsName, 16);
  s.windsFetched = true;
  s.needsScrub = false;
  s.windsFromEntry = true;
}

// Tells the loop what a command left on the screen: kGoOn means nothing to repaint, kRedrawList
// the entry rows and settings, kRedrawAll the frame as well, and kLeave ends the screen.
enum class Next { kGoOn, kRedrawList, kRedrawAll, kLeave };

Next dialEntry(Directory& dir, int entry, bool attended) {
  ShellState& s = shell();
  // Must be set before fbDialNumber, which takes the entry number from the shell state.
  s.lastEntry = entry;
  if (!fbDialNumber(dir, attended)) return Next::kRedrawAll;
  // Entries 8 and 9 leave whether or not the call was marked complete, and their winds are flagged
  // as needing no scrub. Entries 1 to 7 do need it, and return to the screen when the call was not
  // completed.
  if (entry >= 8) {
    s.windsFetched = true;
    s.needsScrub = false;
    s.windsFromEntry = true;
    dir.file.close();
    s.activityTitle = kManualDuatTitle;
    return Next::kLeave;
  }
  s.needsScrub = true;
  s.windsFetched = true;
  return s.dialCompleted ? Next::kLeave : Next::kRedrawAll;
}

Next command(Directory& dir, const std::string& k, bool attended) {
  // In weather mode M and V fail their tests and fall through to the beep, in line with iBorder,
  // which shows those two keys only for winds.
  const bool winds = shell().dialMode != "1";
  std::string u = upper(k);
  if (u == "U") {
    fbUpdateEntry(dir);
    return Next::kRedrawList;
  }
  if (u == "A") {
    areaForecast(dir);
    return Next::kRedrawList;
  }
  if (u == "C") {
    fbColor(dir);
    return Next::kRedrawAll;
  }
  if (u == "P" || u == "T") {
    fbLdCodes(dir, u[0]);
    return Next::kGoOn;
  }
  if (k == "*") {
    comCodes(dir);
    return Next::kGoOn;
  }
  if (u == "M" && winds) {
    manualWinds(dir);
    shell().activityTitle = kManualDuatTitle;
    return Next::kLeave;
  }
  if (u == "V" && winds) {
    viewWinds();
    return Next::kRedrawList;
  }
  if (u == "S") {
    scrubWinds();
    return Next::kLeave;
  }
  // The key itself is compared, not its upper-case form, because W prints the weather and w prints
  // the winds.
  if (k == "W") {
    printCapture(kWeatherCapture);
    return Next::kLeave;
  }
  if (k == "w") {
    printCapture(kWindsCapture);
    return Next::kLeave;
  }
  // The length test matters for text passed in from outside: "12" is not taken as entry 1 but ends
  // in the beep.
  if (k.size() == 1 && k[0] >= '1' && k[0] <= '9') return dialEntry(dir, k[0] - '0', attended);
  if (k == "\x1b") return Next::kLeave;
  beep();
  return Next::kGoOn;
}

}  // namespace

void iBorder(const Directory& dir, int text, int background, int highlight) {
  // A copy takes the given colours, so key() can use them while the directory's own settings stay
  // unchanged.
  DirectoryColours c = dir.colours;
  c.dirText = text;
  c.dirBackground = background;
  c.dirHighlight = highlight;
  color(text, background);
  drawFrame(Box{1, 23, 1, 80});
  // One joint, 78 line characters and another joint span the 80 columns of the frame.
  printAt(3, 1, "\xcc" + std::string(78, '\xcd') + "\xb9");
  bool weather = shell().dialMode == "1";
  printAt(2, 14, weather ? " N I M B R E L  W E A T H E R  D I A L I N G "
                         : " N I M B R E L  W I N D S  A L O F T  D I A L I N G ");
  if (weather) printAt(25, 1, padRight(left("Route\x10" + dir.routeText, 79), 79));
  // Text and background are exchanged here to show the heading as a reversed bar.
  color(background, text);
  printAt(4, 2, std::string(11, ' ') + "Name" + std::string(21, ' ') + "Number" + std::string(9, ' ') +
                    "Baud P D S  E" + std::string(3, ' ') + "LOG-ON ID ");
  printAt(16, 2, "\xb1\xcd\x10");
  key(16, 16, c, "", "Enter # to Dial");
  key(16, 40, c, "", "ESC to Exit");
  key(16, 60, c, "S", "  Wind scrub (1x)");
  key(17, 16, c, "U", " Update Entry");
  key(17, 40, c, "A", " Area Forecast");
  key(17, 60, c, "W", "  Weather print");
  key(18, 16, c, "P/T", " Pulse or Tone");
  key(18, 40, c, "C", " Change Colors");
  key(18, 60, c, "w", "  Winds print");
  color(text, background);
  if (!weather) {
    printAt(15, 16, "M Manual Winds");
    printAt(15, 40, "V View Winds");
  }
  printAt(20, 4, "Modem Dial Cmd:");
  printAt(21, 3, "Dial Cmd Suffix:");
  printAt(20, 45, "LD Codes Active:");
  printAt(21, 44, "*Com Port Active:");
}

void drawDirectoryList(const Directory& dir) {
  const DirectoryColours& c = dir.colours;
  color(c.dirText, c.dirBackground);
  DirectoryEntry first;
  for (int n = 1; n <= kDirectoryEntries; ++n) {
    DirectoryEntry e = dir.file.readEntry(n);
    if (n == 1) first = e;  // an empty one carries the shared settings
    // Entries 1 to 9 occupy rows 5 to 13, the same rows runDirectory clears before it redraws the
    // list.
    int row = n + 4;
    printAt(row, 4, right(" " + std::to_string(n), 2) + "- ");
    for (const ListColumn& l : kListColumns) printAt(row, l.column, e.*l.field);
    printAt(row, 45, "-");
    printAt(row, 69, logonMask(e));
  }
  color(c.dirHighlight, c.dirBackground);
  // "ATDT" is shown as "ATD+" followed by TONE; a last character other than T shows as PULSE. The
  // blank after TONE covers the fifth letter of PULSE when the setting changes.
  printAt(20, 19, left(first.dialCommand, 3) + "+");
  printAt(20, 23, right(first.dialCommand, 1) == "T" ? "TONE " : "PULSE");
  // Each value beside its own label.
  printAt(20, 61, first.ldCodes);
  printAt(21, 19, first.dialSuffix);
  printAt(21, 61, first.comPort);
  printAt(16, 5, "__");
}

bool fbDialNumber(Directory& dir, bool attended) {
  ShellState& s = shell();
  DirectoryEntry e = dir.file.readEntry(s.lastEntry);
  if (!hasNumber(e)) {
    refuse(dir, attended, "does not have a phone number entered.",
           "Select Update Entry to enter the Weather Stations Phone Number.");
    return false;
  }
  if (!hasLogon(e)) {
    // The number carries its own blank after it, the text one before it.
    refuse(dir, attended, " does not have a logon ID entered.",
           "Select Update Entry to enter your Weather Station logon ID.");
    return false;
  }
  const DirectoryColours& c = dir.colours;
  std::string name = trimRight(e.name);
  // 15 is the length of "Please Wait....", and 3 leaves room for the spacing. A 12-character name
  // gives a width of 30, a left edge at 25 and a right edge at 55.
  int w = static_cast<int>(name.size()) + 15 + 3;
  int leftCol = static_cast<int>(roundHalfEven((80 - w) / 2.0));
  iMenuBlo(c.popText, c.popBackground, 14, leftCol, 16, leftCol + w, 1000);
  cursor(false);
  color(c.popText, c.popBackground);
  printAt(15, leftCol + 2, name);
  color(c.helpColour + 15, c.popBackground);
  print("Please Wait....");
  // The entry has already been copied into e, so the session can run with the file closed.
  dir.file.close();
  startVendorSession(s.lastEntry, e);
  return true;
}

void runDirectory(const std::string& routeText, const std::string& firstKey, const std::string& typedAhead) {
  ShellState& s = shell();
  Directory dir;
  dir.routeText = routeText;
  s.activityTitle = kDirectoryFile;
  dir.file.open();
  s.activityTitle.clear();
  dir.colours = dir.file.readColours();
  drawScreen(dir);
  s.windsFetched = false;
  // A first key supplied by the caller means nobody is at the keyboard: that one command runs and
  // the loop ends, whatever it returns. Typed-ahead text instead serves as the first key of a
  // normal session.
  const bool attended = firstKey.empty();
  std::string pending = attended ? typedAhead : firstKey;
  for (;;) {
    cursor(true, 0, 8);
    locate(16, 6);
    std::string k = pending.empty() ? dialKey() : pending;
    pending.clear();
    Next next = command(dir, k, attended);
    if (next == Next::kLeave || !attended) break;
    // This must precede the redraws, since drawing the list reads the entries from the file.
    if (!dir.file.isOpen()) dir.file.open();
    if (next == Next::kRedrawAll) drawScreen(dir);
    if (next == Next::kRedrawList) {
      cursor(false);
      iMenuBox(dir.colours.dirText, dir.colours.dirBackground, 5, 2, 13, 78);
      drawDirectoryList(dir);
    }
  }
  dir.file.close();
  cursor(false);
}

}  // namespace wd
