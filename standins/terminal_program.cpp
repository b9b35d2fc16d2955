/*
 * Plays a terminal program's call without a line. The dial record gives the entry and the capture
 * file, the program name and command tail give a source key, and the text configured for that key
 * is fetched, scrolled over the screen and written as the capture. Manual winds entry shares the
 * screen and capture helpers but needs no dial record, and takes its text from the keyboard when
 * no source is set. Both mains return 0 only after the capture has been written.
 */
#include "standins/terminal_program.h"

#include <vector>

#include "common/console.h"
#include "common/errors.h"
#include "common/frame.h"
#include "common/numbers.h"
#include "common/programs.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "common/text_file.h"
#include "standins/source_fetch.h"

namespace wd {
namespace {

// A shorter DIAL is refused, which keeps the fixed offsets of readDialHandOver, the last field
// ending at byte 216, inside the record.
constexpr size_t kDialLength = 331;

std::string field(const std::string& r, size_t at, size_t n) { return trimRight(r.substr(at, n)); }

void frame(const std::string& title) {
  color(15, 1);
  cls();
  cursor(false);
  drawFrame(Box{1, 24, 1, 80});
  color(14, 1);
  printAt(2, 3, padRight(title, 76));
  color(15, 1);
}

void say(int row, const std::string& text) { printAt(row, 3, padRight(text, 76)); }

// What the screen said for three seconds stays in the station's call log,
// for the operator to read after the shell's "Winds not rcvd!".
void logNothingCaptured(const std::string& program, const std::string& why) {
  // Opened to append, so the reasons of earlier calls stay in the log.
  TextOutput out(kCallLogFile, TextOutput::Mode::kAppend);
  out.printLine(dateText() + " " + timeText() + " " + program + ": Nothing captured: " + why);
  out.close();
}

// The screen gets the reason cut to 58 characters, which with the 18 of "Nothing captured: " fills
// the 76 columns of the row; the log gets it uncut.
void nothingCaptured(int row, const std::string& program, const std::string& why) {
  color(12, 1);
  say(row, "Nothing captured: " + left(why, 58));
  logNothingCaptured(program, why);
  sleepSeconds(3);
}

// Lines of the capture as they arrive, in the lower part of the screen.
void scrollPast(const std::string& text) {
  TextInput in = TextInput::fromBytes(text);
  int shown = 0;
  color(10, 1);
  // At 0.02 seconds a line, 400 lines take about 8 seconds; a longer text stops scrolling there,
  // but the callers still write it whole.
  while (!in.eof() && shown < 400) {
    std::string line = in.readLine();
    scrollUp(screen(), 10, 3, 22, 78, 1, screen().currentAttr());
    printAt(22, 3, padRight(left(line, 76), 76));
    sleepSeconds(0.02);
    ++shown;
  }
  color(15, 1);
}

std::vector<std::string> requestLines() {
  std::vector<std::string> lines;
  // Without a request file a briefing call goes on with no request lines.
  if (!fileExists(kWeatherRequestFile)) return lines;
  TextInput in(kWeatherRequestFile);
  while (!in.eof()) lines.push_back(in.readLine());
  return lines;
}

// Writes the capture whole; only the two capture names are accepted from
// DIAL.
bool writeCapture(const std::string& name, const std::string& text) {
  if (name != kWindsCapture && name != kWeatherCapture) return false;
  std::string bytes = text;
  // A text that stops in mid-line gets a line end; an empty one stays empty.
  if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
  writeWholeFile(name, bytes);
  return true;
}

}  // namespace

bool readDialHandOver(DialHandOver& dial) {
  if (!fileExists(kDialFile)) return false;
  std::string r = readWholeFile(kDialFile);
  if (r.size() < kDialLength) return false;
  dial.user = field(r, 55, 50);
  // Upper-cased because the name is later compared letter for letter with the two capture names.
  dial.captureFile = upper(field(r, 155, 15));
  dial.dialString = field(r, 170, 30);
  dial.entryName = field(r, 200, 16);
  return true;
}

std::string callKey(const std::string& program, const std::string& tail) {
  std::string p = upper(program);
  // Either kind of slash ends the directory, so "/station/ACCU.EXE" is looked up as "ACCU.EXE".
  size_t slash = p.find_last_of("/\\");
  if (slash != std::string::npos) p = p.substr(slash + 1);
  std::vector<std::string> words = splitWords(tail);
  std::string network = words.size() > 1 ? upper(words[1]) : "";
  if (p == "GWDI.EXE") return "1";
  if (p == "ACCU.EXE") return "2";
  if (p == "TABS.EXE") {
    if (network == "TELENET") return "3";
    if (network == "DATAPAC") return "4";
    if (network == "LIVEWIRE") return "5";
    return "";
  }
  if (p == "FOX.EXE" && !words.empty()) {
    // Only the last byte of the first word counts: "38" gives "8", while a word ending in 5 gives
    // no key.
    char digit = words[0].back();
    if (digit == '8' || digit == '9') return std::string(1, digit);
  }
  return "";
}

int terminalStandInMain(const std::string& program, const std::string& tail) {
  frame(program + "  -  stand-in of the weather terminal program");
  DialHandOver dial;
  if (!readDialHandOver(dial)) {
    say(4, "No dial record (DIAL) in the station directory: nothing was called.");
    sleepSeconds(3);
    return 1;
  }
  std::string key = callKey(program, tail);
  // The capture DIAL names says what the call fetches: winds or a briefing.
  std::string mode = dial.captureFile == kWeatherCapture ? "1" : "0";
  say(4, "Calling " + dial.entryName + "  (" + dial.dialString + ")");
  say(5, "Logon: " + dial.user + "  password: *******");
  std::vector<std::string> requests = mode == "1" ? requestLines() : std::vector<std::string>{};
  // At most three requests fit on rows 6 to 8, above the result on row 9; the capture still
  // receives them all.
  for (size_t i = 0; i < requests.size() && i < 3; ++i) say(static_cast<int>(6 + i), "> " + requests[i]);
  std::string source = key.empty() ? std::string() : configuredSource(key, mode);
  std::string why;
  std::optional<std::string> text = fetchSource(source, why);
  if (!text) {
    nothingCaptured(9, program, why);
    return 1;
  }
  std::string capture;
  // A briefing capture opens with the requests, each as a "> " line; for winds the list is empty
  // and the capture is the fetched text alone.
  for (const std::string& r : requests) capture += "> " + r + "\r\n";
  capture += *text;
  scrollPast(*text);
  // The name is tested only here, so a call with a refused name still scrolls its text but ends
  // with exit code 1 and no file.
  if (!writeCapture(dial.captureFile, capture)) {
    say(9, "DIAL names no capture file of the station: nothing was written.");
    sleepSeconds(3);
    return 1;
  }
  say(9, "Captured into " + dial.captureFile + ".");
  sleepSeconds(1);
  return 0;
}

int manualWindsMain(const std::string&) {
  frame("M.EXE  -  stand-in of the manual winds entry program");
  std::string source = configuredSource("M", "0");
  std::string text;
  if (!source.empty()) {
    std::string why;
    std::optional<std::string> got = fetchSource(source, why);
    if (!got) {
      nothingCaptured(4, "M.EXE", why);
      return 1;
    }
    text = *got;
    scrollPast(text);
  } else {
    say(4, "Type or paste the winds-aloft bulletin, line by line.");
    say(5, "A line holding only a dot ends it; nothing typed, nothing is filed.");
    for (int row = 7;;) {
      locate(row, 3);
      cursor(true);
      std::optional<std::string> line = lineInputFor(600, 76);
      // Input that ends without a line stops the entry as the dot does, and the lines typed before
      // it are still filed.
      if (!line || *line == ".") break;
      text += *line + "\r\n";
      if (row < 22) {
        ++row;
      } else {
        // Entry runs down from row 7; at row 22 the area moves up instead, and typing stays on the
        // bottom row.
        scrollUp(screen(), 7, 3, 22, 78, 1, screen().currentAttr());
      }
    }
    cursor(false);
  }
  // A dot typed at once, or a source that holds no text, ends here and leaves an earlier capture
  // untouched.
  if (text.empty()) return 1;
  writeCapture(kWindsCapture, text);
  return 0;
}

}  // namespace wd
