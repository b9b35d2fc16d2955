/*
 * Changes the dialing directory from the keyboard: one entry field by field, the tone or pulse
 * letter and the modem port across the entries, and the area forecasts wanted from an entry. Edits
 * read a record, replace a few fields and write it back through Directory::file, so the other
 * fields survive. The entry form collects its answers in memory and writes them after a final yes,
 * while area answers go to choice files of their own. The entry picked for the form or the areas
 * is left in shell().lastEntry.
 */
#include "shell/dial/entry_editor.h"

#include <array>

#include "common/console.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "shell/dial/area_files.h"
#include "shell/dial/popups.h"
#include "shell/state/row1_prompt.h"
#include "shell/state/shell_state.h"

namespace wd {
namespace {

struct FormField {
  const char* label;
  const char* help;
  // Columns the value takes on row 9, and the typing limit too except for the number and the
  // logon.
  size_t width;
  int helpExtra;    // the help column is the label's length plus this
  int valueColumn;  // on row 9
};

const char* const kChoiceHelp = "Any key to Change, <CR> to accept";

// The index is the field number used by choiceList, storedValue and the form; slot 0 is a filler
// so that fields count from 1.
const std::array<FormField, 9> kForm = {{
    {"", "", 0, 0, 0},
    {"\xb2\xcd\xcd\xcd\xcd\x10", "<CR> when ready.", 24, 30, 3},
    {"Number:", "Enter Phone number", 14, 20, 31},
    {"Baud:", kChoiceHelp, 4, 16, 48},
    {"Parity:", kChoiceHelp, 1, 16, 53},
    {"Data Bits:", kChoiceHelp, 1, 16, 55},
    {"Stop Bits:", kChoiceHelp, 1, 16, 57},
    {"Echo On?", kChoiceHelp, 1, 16, 60},
    {"LogOn ID:", "Enter LogOn ID example 123456,1234567 ", 8, 21, 64},
}};

// The stored text of a form field (the number in its phone number form).
std::string storedValue(const DirectoryEntry& e, int field) {
  // The number must come in the layout phoneCheck gives, because saving cuts either one at the
  // same positions.
  switch (field) {
    case 1: return e.name;
    case 2: return numberForm(e);
    case 3: return e.baud;
    case 4: return e.parity;
    case 5: return e.dataBits;
    case 6: return e.stopBits;
    case 7: return e.echo;
    default: return e.logonId;
  }
}

// The number's parts start at columns 31, 33, 37 and 41, which are positions 1, 3, 7 and 11 of the
// 14-character form. An edited number printed whole at column 31 therefore falls in the same
// places.
void showEntry(const Directory& dir, const DirectoryEntry& e) {
  color(dir.colours.popText, dir.colours.popBackground);
  printAt(9, 3, e.name);
  printAt(9, 31, e.ldPrefix);
  printAt(9, 33, e.areaCode);
  printAt(9, 37, e.exchange);
  printAt(9, 40, "-");
  printAt(9, 41, e.lineNumber);
  printAt(9, 48, e.baud);
  printAt(9, 53, e.parity);
  printAt(9, 55, e.dataBits);
  printAt(9, 57, e.stopBits);
  printAt(9, 60, e.echo);
  printAt(9, 64, logonMask(e));
}

// A typed line that holds only what a directory record may (printable
// ASCII); nullopt when the desk was left alone.
std::optional<std::string> typedLine(size_t width, bool masked) {
  std::optional<std::string> line = lineInputFor(kPromptIdleSeconds, width, masked);
  if (!line) return line;
  std::string clean;
  // Other characters are dropped, so the result can be empty and then counts as a bare Enter.
  for (char c : *line)
    if (c >= 32 && c <= 126) clean += c;
  return clean;
}

}  // namespace

const std::vector<std::string>& choiceList(int formField) {
  static const std::array<std::vector<std::string>, 9> kChoices = {{
      {}, {}, {}, {"300 ", "1200", "2400", "4800", "9600"}, {"N", "E", "O", "M", "S"}, {"7", "8"}, {"1", "2"},
      {"N", "Y"}, {},
  }};
  // An unknown field gets the empty list, which callers take as free text. The test must precede
  // the cast, since a negative number would become a huge index.
  if (formField < 0 || formField > 8) return kChoices[0];
  return kChoices[static_cast<size_t>(formField)];
}

int storedChoice(int formField, const std::string& stored) {
  const std::vector<std::string>& list = choiceList(formField);
  // The first choice found anywhere in the stored text wins: "1200" gives 1. "300 " matches only
  // with its blank.
  for (size_t i = 0; i < list.size(); ++i)
    if (stored.find(list[i]) != std::string::npos) return static_cast<int>(i);
  return -1;
}

void fbUpdateEntry(Directory& dir) {
  ShellState& s = shell();
  const DirectoryColours& c = dir.colours;
  cursor(false);
  iMenuBlo(c.popText, c.popBackground, 5, 2, 9, 78, 1000);
  int n = iWhichEntry(true, dir.file, c);
  // 11 means that no entry was picked; lastEntry then stays as it was.
  if (n == 11) return;
  s.lastEntry = n;
  iMenuBlo(c.popText, c.popBackground, 8, 2, 13, 78, 1000);
  DirectoryEntry stored = dir.file.readEntry(n);
  showEntry(dir, stored);

  std::array<std::string, 9> form;
  for (int f = 1; f <= 8; ++f) {
    const FormField& ff = kForm[static_cast<size_t>(f)];
    std::string label = ff.label;
    color(c.popText, c.popBackground);
    printAt(11, 5, std::string(73, ' '));
    color(c.helpColour, c.popBackground);
    printAt(11, static_cast<int>(label.size()) + ff.helpExtra, "(" + std::string(ff.help) + ")");
    color(c.popText, c.popBackground);
    printAt(11, 5, label + " ");
    color(c.popHighlight, c.popBackground);
    std::string input;
    const std::vector<std::string>& choices = choiceList(f);
    if (choices.empty()) {
      cursor(true);
      // The number may be typed with up to 20 characters though its form takes 14, and the logon
      // with 14 though its mask shows in 8.
      std::optional<std::string> line = typedLine(f == 2 ? 20 : ff.width == 8 ? 14 : ff.width, f == 8);
      cursor(false);
      if (!line) return;  // nobody at the desk: nothing is written
      // The name cannot be edited: its prompt only waits for Enter, and the typed text is
      // discarded.
      input = f == 1 ? std::string() : *line;
    } else {
      int choice = storedChoice(f, storedValue(stored, f));
      int at = static_cast<int>(label.size()) + 6;
      printAt(11, at, choice < 0 ? std::string(ff.width, ' ') : choices[static_cast<size_t>(choice)]);
      for (;;) {
        std::string k = dialKey();
        if (k == "\x1b") return;  // the whole update is abandoned
        if (k == "\r") {
          // Enter before any choice is shown leaves the input empty, so the stored value is kept
          // below.
          if (choice >= 0) input = choices[static_cast<size_t>(choice)];
          break;
        }
        // Steps in a circle: -1 goes to the first choice, and for the five baud rates 4 goes to (4
        // + 1) % 5 = 0.
        choice = (choice + 1) % static_cast<int>(choices.size());
        printAt(11, at, choices[static_cast<size_t>(choice)]);
      }
    }
    if (f == 2 && !input.empty()) input = phoneCheck(input);
    if (!input.empty()) {
      form[static_cast<size_t>(f)] = input;
      color(c.popHighlight, c.popBackground);
      printAt(9, ff.valueColumn, std::string(ff.width, ' '));
      // A throwaway entry, because logonMask takes a whole entry; the new logon is thus never
      // shown in clear on row 9.
      DirectoryEntry shown;
      shown.logonId = input;
      printAt(9, ff.valueColumn, f == 8 ? logonMask(shown) : input);
    } else {
      form[static_cast<size_t>(f)] = storedValue(stored, f);
    }
  }

  iMenuBlo(c.popText, c.popBackground, 10, 2, 13, 78, 100);
  if (!iYesNo("Save Changes to Disk? ", 11, 10, c.popText, c.popBackground)) return;
  // Reading the record again keeps what the form does not offer, such as the dial command and the
  // port.
  DirectoryEntry e = dir.file.readEntry(n);
  const std::string& number = form[2];
  // Positions count from 1, and the separators at 2, 6 and 10 are left out.
  e.ldPrefix = mid(number, 1, 1);
  e.areaCode = mid(number, 3, 3);
  e.exchange = mid(number, 7, 3);
  e.lineNumber = mid(number, 11, 4);
  e.baud = form[3];
  e.parity = form[4];
  e.dataBits = form[5];
  e.stopBits = form[6];
  e.echo = form[7];
  e.logonId = form[8];
  dir.file.writeEntry(n, e);
}

void fbLdCodes(Directory& dir, char letter) {
  for (int n = 1; n <= kDirectoryEntries; ++n) {
    // A damaged record stays as it is: nothing of it is known to keep.
    if (dir.file.entryReadable(n)) {
      DirectoryEntry e = dir.file.readEntry(n);
      // Replaces the fourth character and drops any after it: "ATDT" with P becomes "ATDP".
      // Padding keeps the letter fourth when the command is shorter.
      e.dialCommand = padRight(left(e.dialCommand, 3), 3) + letter;
      dir.file.writeEntry(n, e);
    }
    sound(400 * n, 0.1);
  }
  color(dir.colours.dirHighlight, dir.colours.dirBackground);
  // The blank after TONE wipes the last letter of PULSE.
  printAt(20, 23, letter == 'T' ? "TONE " : "PULSE");
}

void comCodes(Directory& dir) {
  sound(432, 1);
  cursor(true);
  locate(21, 64);
  std::string k;
  for (;;) {
    k = dialKey();
    if (k == "0" || k == "1" || k == "2") break;
    if (k == "\x1b") return;  // nobody answered: the port stays
    sound(432, 1);
  }
  cursor(false);
  DirectoryEntry first;
  for (int n = 1; n <= kDirectoryEntries; ++n) {
    DirectoryEntry e = dir.file.readEntry(n);
    e.comPort = padRight(left(e.comPort, 3), 3) + k;
    if (dir.file.entryReadable(n)) dir.file.writeEntry(n, e);
    // Taken even if entry 1 is unreadable and was not written, so the screen has a port to show.
    if (n == 1) first = e;
    sound(100 * n, 0.1);
  }
  color(dir.colours.dirHighlight, dir.colours.dirBackground);
  printAt(21, 61, first.comPort);
}

namespace {

// Asks area by area whether its forecast is wanted; Escape keeps what was
// answered so far and ends the whole choice (false).
bool chooseAreas(const std::vector<Area>& areas, const std::string& choiceFile) {
  std::string choices = readAreaChoices(choiceFile, areas.size());
  for (size_t i = 0; i < areas.size(); ++i) {
    // An area without a code is passed over but keeps its index, so later answers stay in line
    // with the list.
    if (areas[i].code.empty()) continue;
    color(0, 7);
    printAt(6, 5, std::string(71, ' '));
    cursor(true, 1, 10);
    printAt(6, 5, areas[i].description + " Area Forecast (Y/N/Esc) \xb1\xcd\xcd\x10_");
    for (;;) {
      std::string k = upper(dialKey());
      if (k == "\x1b") {
        // Areas not yet asked keep their earlier choice in what is written.
        writeAreaChoices(choiceFile, choices);
        cursor(false);
        return false;
      }
      if (k == "Y" || k == "N") {
        choices[i] = k == "Y" ? 'x' : ' ';
        if (k == "Y") sound(1500, 1);
        sound(456, 1);
        break;
      }
    }
  }
  writeAreaChoices(choiceFile, choices);
  cursor(false);
  return true;
}

}  // namespace

void areaForecast(Directory& dir) {
  const DirectoryColours& c = dir.colours;
  iMenuBlo(c.popText, c.popBackground, 5, 2, 8, 78, 1000);
  int n = iWhichEntry(true, dir.file, c);
  if (n == 11) return;
  shell().lastEntry = n;
  for (bool foreign : {false, true}) {
    // The title holds the list's file name just while that list is read.
    shell().activityTitle = areaListName(foreign, n);
    std::vector<Area> areas = readAreaList(areaListName(foreign, n));
    shell().activityTitle.clear();
    // Keys typed ahead are dropped once, before the first question; those typed during the first
    // list may answer the second.
    if (!foreign) flushKeyboard();
    // An empty list asks nothing and goes on to the next; Escape in the first list skips the
    // foreign one as well.
    if (!areas.empty() && !chooseAreas(areas, areaChoiceName(foreign, n))) return;
  }
}

}  // namespace wd
