// The settings files a new station needs before its programs can run:
// VARIABLE.ING, ZULU.BAS, FAAFORM, ID.ING and TIME.ING.
#pragma once

#include <string>

namespace wd::navimport {

struct StationSetup {
  std::string name;        // station name, VARIABLE.ING line 2 field 5; empty keeps the old one
  std::string navDate;     // navigation-data date mm-dd-yyyy, line 2 field 2
  int zulu = 0;            // hours to add to local time for UTC
  std::string date, time;  // now, mm-dd-yyyy and hh:mm:ss
};

// Writes the files into stationDir(). VARIABLE.ING is rewritten with the new
// navigation-data date (and name, when given) and keeps its other fields
// when it exists; the other files are created only when missing, so an
// operator's settings survive a new database. A name holding a comma is
// refused (error 5), since it would split the record.
void writeStationFiles(const StationSetup& setup);

// The machine's time zone now as a ZULU.BAS value: UTC minus local time in
// whole hours (6 for US Central Standard Time), rounded to the nearest hour.
int machineZuluOffset();

// The local date and time now, mm-dd-yyyy and hh:mm:ss.
void localNow(std::string& date, std::string& time);

}  // namespace wd::navimport
