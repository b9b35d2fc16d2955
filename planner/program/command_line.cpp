/*
 * Turns the planner's command tail into the request held in g_run. applyCommandLine splits the
 * tail, vets word 2 as a print target and fills the run state. When word 3 or 4 is empty it calls
 * takePasteHandOver, which can replace both texts and the mode key from PASTE. fromPaste is set
 * there but not cleared here, so a repeated call needs resetPlannerRun first.
 */
#include "planner/program/command_line.h"

#include <algorithm>
#include <cctype>

#include "common/station_files.h"
#include "common/numbers.h"
#include "common/printer.h"
#include "common/programs.h"
#include "common/record_file.h"
#include "common/station_path.h"
#include "planner/run_state.h"

namespace wd {
namespace {

std::string pasteField(std::string_view bytes) {
  std::string s(bytes);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  return s;
}

bool isNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("_-$#&!%@^~").find(c) != std::string_view::npos;
}

// 8.3: a name of 1-8 and an extension of 0-3 name characters.
bool isPlainDosName(std::string_view name) {
  // The split is at the first dot, so a second dot lands in the extension and fails isNameChar.
  size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  return std::all_of(base.begin(), base.end(), isNameChar) && std::all_of(ext.begin(), ext.end(), isNameChar);
}

}  // namespace

std::array<std::string, 8> commandWords(std::string_view tail) {
  std::array<std::string, 8> words;
  std::string t = trimRight(trimLeft(tail));
  size_t pos = 0;
  for (std::string& w : words) {
    // After the last word pos is size + 1, which ends the loop. Two blanks in a row yield an empty
    // word, as X does.
    if (pos > t.size()) break;
    size_t end = t.find(' ', pos);
    if (end == std::string::npos) end = t.size();
    w = t.substr(pos, end - pos);
    if (w == "X" || w == "x") w.clear();
    pos = end + 1;
  }
  return words;
}

bool acceptablePrintTarget(std::string_view device) {
  // Tested first, since the colon in LPT1: would fail the file name check.
  if (isPrinterDevice(device)) return true;
  return isPlainDosName(device) && !isStationFile(device) && findProgram(device).empty();
}

void applyCommandLine(std::string_view tail) {
  std::array<std::string, 8> w = commandWords(tail);
  g_run.commandLine = std::string(tail);
  g_run.modeKey = w[0];
  if (!w[1].empty()) {
    if (acceptablePrintTarget(w[1]))
      g_run.printerDevice = w[1];
    else
      g_run.refusedPrintTarget = w[1];
  }
  // Looks at the typed key before PASTE can change it to J, so underscores in PASTE texts stay.
  if (g_run.modeKey == "J") {
    std::replace(w[2].begin(), w[2].end(), '_', ' ');
    std::replace(w[3].begin(), w[3].end(), '_', ' ');
  }
  g_run.departureText = w[2];
  g_run.destinationText = w[3];
  g_run.word5 = w[4].empty() ? "D" : w[4];
  g_run.word6 = w[5];
  g_run.extraWords = {w[6], w[7]};
  g_run.externalRequest = !w[2].empty() && !w[3].empty();
  if (!g_run.externalRequest) takePasteHandOver();
}

void takePasteHandOver() {
  RecordFile paste(kPasteFile, kPasteRecordLength);
  if (!paste.hasRecord(1)) {
    g_run.externalRequest = false;
    return;
  }
  std::string record = paste.read(1);
  paste.close();
  // Bytes 0-13 hold the departure and 14-27 the destination, both padded at the end.
  g_run.departureText = pasteField(std::string_view(record).substr(0, 14));
  g_run.destinationText = pasteField(std::string_view(record).substr(14, 14));
  g_run.modeKey.assign(1, 'J');  // (a string literal here trips a GCC 12 -Wrestrict false alarm)
  g_run.externalRequest = true;
  g_run.fromPaste = true;
  deleteFile(kPasteFile);
}

}  // namespace wd
