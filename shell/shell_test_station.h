// A station directory with the files a normal start of the shell reads, for
// the shell's whole-program tests.
#pragma once

#include <string>

#include "common/console_harness.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "shell/zaror_main.h"

namespace wd {

struct ShellStation : TestStation {
  ShellStation() {
    std::string mag(17, ' ');
    putInt16(mag, 2, 25);  // 25 navaids
    write("OMNI/OMNI.MAG", mag);
    write(kLastRunFile,
          " 36000 , 35000 ,10:00:00,09:43:20,Jane Pilot,CERT123,12-19-2026,11-15-2026,09:40:00,"
          "KORD to KMDW,N123AB,x6,x7\r\n");
    write(kZuluFile, " 5 \r\n");
    setNavDate("12-01-2026");
    setWindsHeader("20 08 V  ");
  }
  void setNavDate(const std::string& date) const {
    write(kSettingsFile, " 5 , 0 , 12 \r\n12-01-2026," + date + ",09:00:00,T4,WINGDESK FBO,T6,T7\r\n");
  }
  void setWindsHeader(const std::string& header) const { write(kWindsFile, padRight(header, 108)); }
};

inline LocalTime at(int year, int month, int day, int h, int m, int s) {
  return {year, month, day, h * 3600.0 + m * 60.0 + s};
}

// A run of the shell: scripted keys, a virtual time limit, the local time it
// starts at (10:00:00 on 12-20-2026 unless told) and the command tail.
inline ConsoleRun shellRun(std::string keys = {}, double timeLimit = 3600,
                           LocalTime start = at(2026, 12, 20, 10, 0, 0), std::string tail = {}) {
  ConsoleRun run;
  run.keys = std::move(keys);
  run.timeLimit = timeLimit;
  run.start = start;
  run.tail = std::move(tail);
  return run;
}

inline ConsoleRun tailRun(std::string tail, double timeLimit = 3600) {
  return shellRun({}, timeLimit, at(2026, 12, 20, 10, 0, 0), std::move(tail));
}

inline RunResult runShell(const TestStation& station, ConsoleRun run) {
  return runConsole(zarorMain, station, std::move(run));
}

}  // namespace wd
