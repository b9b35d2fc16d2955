#include "planner/program/command_line.h"

#include <algorithm>
#include <cctype>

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
  size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  return std::all_of(base.begin(), base.end(), isNameChar) && std::all_of(ext.begin(), ext.end(), isNameChar);
}

// The files the station keeps in its directory; a print-out must not replace
// one of them.
bool isStationFile(std::string_view name) {
  static const char* const kNames[] = {
      "ID.ING", "VARIABLE.ING", "TIME.ING", "ACCOUNT.ING", "ZULU.BAS", "SUCCESS", "PASTE", "DIAL",
      "WEATHER", "FAAFORM", "FAAFORMW", "AIRPORTS", "PLAN", "FUEL", "PLANLIST", "PLANOMNI", "RIMAGE",
      "XTALK", "TRESULTS.GRF", "WINDSALO", "FBOW1.DAT", "FBOW2.DAT", "FBOWEATH.DAT", "W.V", "W.RAF",
      "ZULU.DAT", "PREFNAVX.V", "PREFNAVX.RTE", "PREFNAV.V", "PREFNAV.RTE", "PRINTER.OUT", "INFLUENC",
      "POSSIBLE", "SUBST.EXE", "TLU2.CDE", "DISTANCE.CDE", "TLU4.CDE"};
  static const char* const kStems[] = {"VICTORX.", "COMBO."};
  static const char* const kExtensions[] = {".ING", ".FB", ".CDE", ".EXE", ".BAS", ".DAT"};
  std::string n = upper(name);
  for (const char* k : kNames)
    if (n == k) return true;
  for (const char* k : kStems)
    if (n.rfind(k, 0) == 0) return true;
  for (std::string_view k : kExtensions)
    if (n.size() > k.size() && n.compare(n.size() - k.size(), k.size(), k) == 0) return true;
  return false;
}

}  // namespace

std::array<std::string, 8> commandWords(std::string_view tail) {
  std::array<std::string, 8> words;
  std::string t = trimRight(trimLeft(tail));
  size_t pos = 0;
  for (std::string& w : words) {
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
  if (isPrinterDevice(device)) return true;
  return isPlainDosName(device) && !isStationFile(device) && findProgram(device).empty();
}

void applyCommandLine(std::string_view tail) {
  std::array<std::string, 8> w = commandWords(tail);
  g_run.commandLine = std::string(tail);
  g_run.modeKey = w[0];
  if (!w[1].empty() && acceptablePrintTarget(w[1])) g_run.printerDevice = w[1];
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
  g_run.departureText = pasteField(std::string_view(record).substr(0, 14));
  g_run.destinationText = pasteField(std::string_view(record).substr(14, 14));
  g_run.modeKey.assign(1, 'J');  // (a string literal here trips a GCC 12 -Wrestrict false alarm)
  g_run.externalRequest = true;
  g_run.fromPaste = true;
  deleteFile(kPasteFile);
}

}  // namespace wd
