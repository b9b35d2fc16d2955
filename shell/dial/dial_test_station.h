// A station with a dialing directory, for the directory's tests.
#pragma once

#include <string>

#include "common/numbers.h"
#include "shell/shell_test_station.h"

namespace wd {

// One 80-byte directory record, laid out field by field.
inline std::string directoryRecordBytes(const std::string& name, const std::string& number14,
                                        const std::string& logon14) {
  // number14 is the phone number form "p-aaa-eee-llll".
  std::string r = padRight(name, 24) + number14.substr(0, 1) + number14.substr(2, 3) + number14.substr(6, 3) +
                  number14.substr(10, 4) + "2400" + "N" + "8" + "1" + "N" + padRight(logon14, 14) + "ATDT" +
                  padRight("^M", 10) + "N" + "COM1" + "    ";
  // The pieces add up to 80 when number14 has its full 14 characters, with the logon at offset 43
  // and the port at 72. The separators at positions 1, 5 and 9 are skipped, so a blank there works
  // as well as a dash.
  return r;
}

// Seven colours then blanks, as record 10 holds them.
inline std::string colourRecordBytes(int a, int b, int c, int d, int e, int f, int g) {
  // Colour i takes two bytes at offset 2 * i, which fills bytes 0 to 13.
  std::string r(80, ' ');
  int v[] = {a, b, c, d, e, f, g};
  for (int i = 0; i < 7; ++i) putInt16(r, static_cast<size_t>(2 * i), static_cast<int16_t>(v[i]));
  return r;
}

// Writes nine entries and then the colours, ten records or 800 bytes. Tests refer to entries by
// number, so their order matters: 4 has neither number nor logon, 5 has a number but no logon, and
// 6 and 7 are blank.
struct DialStation : ShellStation {
  DialStation() {
    std::string dir;
    dir += directoryRecordBytes("GWDI WEATHER", ".-713-555-1234", "123456,1234567");
    dir += directoryRecordBytes("ACCU WEATHER", "9-713-555-1234", "ABCDEFG1234567");
    dir += directoryRecordBytes("TABS TELENET", ".-..9-555-1234", "222222,7654321");
    dir += directoryRecordBytes("TABS DATAPAC", ".-...-...-....", "..............");
    dir += directoryRecordBytes("TABS LIVEWIRE", ".-713-555-1234", "..............");
    dir += directoryRecordBytes("", ".-...-...-....", "..............");
    dir += directoryRecordBytes("", ".-...-...-....", "..............");
    dir += directoryRecordBytes("DUAT CONTEL", ".-800-555-0100", "333333,1111111");
    dir += directoryRecordBytes("DUAT DTF", ".-800-555-0200", "444444,2222222");
    dir += colourRecordBytes(1, 15, 14, 4, 15, 14, 11);
    write(kDirectoryFile, dir);
  }
  void setEntry(int n, const std::string& record) const {
    std::string dir = read(kDirectoryFile);
    // Entry 3 starts at byte 160. The new record must be 80 bytes long, or the records after it
    // shift.
    dir.replace(static_cast<size_t>((n - 1) * 80), 80, record);
    write(kDirectoryFile, dir);
  }
};

}  // namespace wd
