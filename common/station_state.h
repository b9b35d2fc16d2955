// The small text files through which the station's programs hand state to
// each other: the sign-in record ID.ING, the station settings VARIABLE.ING,
// the last planning run TIME.ING, the zulu offset ZULU.BAS and the alarm
// hand-off SUCCESS. All live in the station directory, spelled in upper case.
//
// Readers raise 53 for a missing file and 62 for a short one. Writers refuse
// (error 5) a text field holding a comma, a line break or a Ctrl-Z, which
// would split or end the record when it is read back.
#pragma once

#include "common/station_files.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace wd {


// ID.ING: one line of three text fields.
struct SignIn {
  std::string name;         // up to 15 characters
  std::string certificate;  // up to 15, upper case
  std::string tail;         // up to 8, upper case
};

SignIn readIdFile();
// A tail number names the aircraft's files: letters, digits and "-" only.
bool tailNumberAllowed(std::string_view text);
void writeIdFile(const SignIn& signIn);

// VARIABLE.ING: line 1 three numbers, line 2 seven text fields. Fields 1 and
// 3 of line 2 are the date and time of the last rewrite; field 2 is the
// navigation-data date, field 5 the station name.
struct StationSettings {
  std::array<float, 3> numbers{};
  // Line 2 fields as a program reads them (leading blanks skipped, a quoted
  // field without its quotes), counted from 0: text[1] is field 2.
  std::array<std::string, 7> text;
  // The same fields as stored, which a rewrite writes back unchanged.
  std::array<std::string, 7> stored;
};

StationSettings readSettings();
// Rewrites VARIABLE.ING: line 1 the three numbers in print form, line 2 with
// fields 1 and 3 replaced by date (mm-dd-yyyy) and time (hh:mm:ss) and every
// other field as stored.
void writeSettings(const StationSettings& settings, std::string_view date, std::string_view time);
// Sets a line 2 field (0-based) in both forms, for a program that makes one.
void setSettingsField(StationSettings& settings, int index, std::string_view value);

// Day numbers of mm-dd-yyyy dates, counting 30-day months and the year in
// full, so that data from one century are not newer than today in the next.
float stationDayNumber(std::string_view date);
// True when the navigation data (VARIABLE.ING line 2 field 2) are out of
// date: data dated on its AIRAC cycle's first day once the next cycle is in
// force, any other date when more than 56 days older than today.
bool navDataStale(std::string_view navDataDate, std::string_view today);

// TIME.ING: one line of 13 fields.
struct LastRun {
  float endSeconds = 0;        // 1: clock at the end of the run, seconds since midnight
  float startSeconds = 0;      // 2: clock at the start
  std::string endTime;         // 3: hh:mm:ss
  std::string startTime;       // 4: hh:mm:ss
  std::string pilotName;       // 5
  std::string certificate;     // 6
  std::string date;            // 7: mm-dd-yyyy
  std::string navDataDate;     // 8: VARIABLE.ING line 2 field 2
  std::string settingsTime;    // 9: VARIABLE.ING line 2 field 3
  std::string route;           // 10: "DEP to DEST", or the start of the route
  std::string tail;            // 11
  std::string settingsText6;   // 12: VARIABLE.ING line 2 field 6
  std::string settingsText7;   // 13: VARIABLE.ING line 2 field 7
};

LastRun readLastRun();
void writeLastRun(const LastRun& run);

// ZULU.BAS: hours to add to local time to get UTC.
int16_t readZuluOffset();
void writeZuluOffset(int16_t hours);

// SUCCESS: the alarm vendor digit, ",", byte 140, no line end.
std::string readAlarmHandOff();  // the vendor digit (the first field)
void writeAlarmHandOff(std::string_view vendorDigit);
void deleteAlarmHandOff();       // a missing file is not an error

// Error 5 unless the text can stand as one unquoted field of a record.
void checkRecordField(std::string_view text);

}  // namespace wd
