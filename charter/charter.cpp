/*
 * Loads the chart data for the last plan, then either renders the three chart files into a given
 * directory and returns, or runs a screen loop until the pilot leaves. Both ways write through
 * writeFiles, which picks the station's own writer or a temporary file and a rename. The screen
 * loop shows the picture before it writes, and its print command sends the PDF found on disk, not
 * one held in memory. That loop ends by handing over to ZAROR, so charterMain returns a value only
 * for --out.
 */
#include "charter/charter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "charter/chart_data.h"
#include "charter/chart_render.h"
#include "charter/terminal_view.h"
#include "common/console.h"
#include "common/errors.h"
#include "common/fd_io.h"
#include "common/printer.h"
#include "common/programs.h"
#include "common/station_files.h"
#include "common/station_path.h"

namespace wd {
namespace {

constexpr double kIdleSeconds = 600;

struct ChartFile {
  ChartFormat format;
  const char* name;
};
constexpr ChartFile kChartFiles[] = {
    {ChartFormat::kPng, kChartPngFile}, {ChartFormat::kPdf, kChartPdfFile}, {ChartFormat::kSvg, kChartSvgFile}};

// A file outside the station directory, through a temporary beside it.
void writeOutside(const std::string& path, const std::string& bytes) {
  // The temporary lies in the same directory, so the rename stays on one file system and swaps the
  // file in whole; until then a reader sees the old one.
  std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  int err = fd < 0 ? errno : writeAll(fd, bytes);
  // A failed close can report a late write error, so it counts too, but an earlier error is kept.
  if (fd >= 0 && ::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    raise(errorNumberFromErrno(err), path + ": " + std::strerror(err));
  }
}

void writeFiles(const ChartData& d, const std::string& dir) {
  for (const ChartFile& f : kChartFiles) {
    std::string bytes = renderChart(d, f.format);
    // An empty dir means the station directory, where the bare file name is enough.
    if (dir.empty())
      writeWholeFile(f.name, bytes);
    else
      writeOutside(dir + "/" + f.name, bytes);
  }
}

// The chart printer takes the PDF on its standard input ("lp").
std::string printChart() {
  const char* command = std::getenv("WINGDESK_CHART_PRINTER");
  if (command == nullptr || *command == '\0') return "No chart printer (WINGDESK_CHART_PRINTER)";
  setPrinterCommand(std::string(command));
  // The PDF is read back from the station directory, so writeFiles must have run before. A failed
  // read or print becomes the note text, and the screen loop goes on.
  try {
    std::string pdf = readWholeFile(kChartPdfFile);
    Printer printer("LPT1:");
    printer.write(pdf);
    printer.close();
  } catch (const RuntimeError&) {
    return "The chart printer failed: see PRINTER.LOG";
  }
  return "Chart sent to the printer";
}

[[noreturn]] void leave() {
  color(7, 0);
  cls();
  replaceProgram("ZAROR");
}

[[noreturn]] void sayAndLeave(const std::string& message) {
  color(15, 1);
  cls();
  printAt(11, 10, message);
  printAt(13, 10, "Press any key to go back to the station.");
  flushKeyboard();
  waitKey(kIdleSeconds);
  leave();
}

int renderOnly(const std::string& dir) {
  ChartData d;
  try {
    d = loadChartData(dateText());
  } catch (const RuntimeError& e) {
    throw ProgramExit{1, std::string("CHARTER: no flight plan to chart: ") + e.what()};
  }
  try {
    writeFiles(d, dir[0] == '/' ? dir : realPath(dir));
  } catch (const RuntimeError& e) {
    throw ProgramExit{1, std::string("CHARTER: ") + e.what()};
  }
  return 0;
}

}  // namespace

void writeChartFiles(const std::string& dir) { writeFiles(loadChartData(dateText()), dir); }

int charterMain(const std::string& commandTail) {
  std::vector<std::string> words = splitWords(commandTail);
  // Tested before the first console call, so rendering alone draws nothing on a screen.
  if (!words.empty() && words[0] == "--out") {
    if (words.size() != 2) throw ProgramExit{2, "usage: CHARTER --out DIR"};
    return renderOnly(words[1]);
  }
  cursor(false);
  ChartData d;
  try {
    d = loadChartData(dateText());
  } catch (const RuntimeError& e) {
    // The advice to file a plan is given only when the plan file itself is absent; another missing
    // file gets the general message. sayAndLeave never returns, so d is loaded below.
    if (e.number() == kFileNotFound && !fileExists(kPlanOmniFile))
      sayAndLeave("No flight plan has been filed yet: plan one at CLEARANCE first.");
    sayAndLeave("The chart cannot be drawn: " + std::string(e.what()));
  }
  std::string note = "Drawing the chart files...";
  bool profile = false, written = false;
  for (;;) {
    color(7, 0);
    cls();
    if (profile)
      drawProfilePicture(d);
    else
      drawRoutePicture(d);
    drawChartRows(d, profile, note);
    // The pilot sees the route while the files are drawn.
    if (!written) {
      written = true;
      try {
        writeFiles(d, {});
        note = "CHART.PDF/.PNG/.SVG written";
      } catch (const RuntimeError& e) {
        note = "Chart files not written";
      }
      drawChartRows(d, profile, note);
    }
    // Keys struck while the files were being drawn are dropped, so they cannot leave or print by
    // accident.
    flushKeyboard();
    std::string key = waitKey(kIdleSeconds);
    // An empty key means the wait ran out.
    if (key.empty() || key == "\x1b") leave();
    char k = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (k == 'P') profile = !profile;
    if (k == 'D') note = printChart();
  }
}

}  // namespace wd
