// FBOWEATH.DAT, the weather dialing directory: records 1-9 are the entries,
// record 10 the colours of the dialing screens. It holds logon secrets, so it
// is kept with mode 0600.
#pragma once

#include <string>
#include <string_view>

#include "common/record_file.h"

namespace wd {

inline constexpr int kDirectoryRecordLength = 80;
inline constexpr int kDirectoryEntries = 9;
inline constexpr int kColourRecord = 10;

struct DirectoryEntry {
  std::string name;         // 24
  std::string ldPrefix;     // 1: outside-line or long-distance digit, or "."
  std::string areaCode;     // 3
  std::string exchange;     // 3
  std::string lineNumber;   // 4
  std::string baud;         // 4
  std::string parity;       // 1
  std::string dataBits;     // 1
  std::string stopBits;     // 1
  std::string echo;         // 1
  std::string logonId;      // 14: user and password joined by a comma
  std::string dialCommand;  // 4: three characters and P or T
  std::string dialSuffix;   // 10
  std::string ldCodes;      // 1
  std::string comPort;      // 4: three characters and the port digit
  std::string spare;        // 4
};

struct DirectoryColours {
  int dirBackground = 1;
  int dirText = 15;
  int dirHighlight = 14;
  int popBackground = 4;
  int popText = 15;
  int popHighlight = 14;
  int helpColour = 11;
};

DirectoryEntry parseEntry(std::string_view record);
std::string entryRecord(const DirectoryEntry& entry);  // 80 bytes

// Each colour clamped to 0..15, so that a blank or damaged record still
// names colours that exist.
DirectoryColours parseColours(std::string_view record);
// The seven colours over the first 14 bytes of `old`, the rest kept.
std::string coloursRecord(const DirectoryColours& colours, std::string_view old);

// A number is entered when neither exchange nor line number holds a dot; a
// logon when the ID holds no eight dots in a row.
bool hasNumber(const DirectoryEntry& entry);
bool hasLogon(const DirectoryEntry& entry);
// What the screens show of a logon: "........" when none is set, else "NBL"
// and the user part; the password never.
std::string logonMask(const DirectoryEntry& entry);

// The 14-character phone number form: prefix, area code, exchange and line
// joined by "-".
std::string numberForm(const DirectoryEntry& entry);
// PHONECHECK: a typed number in the phone number form, ". ... ...-...." when
// it has fewer than 7 or more than 11 usable characters.
std::string phoneCheck(std::string_view typed);

class DirectoryFile {
 public:
  // A missing directory is error 53; one that is short or has no entry that
  // can be read is error 63, and is left as it is.
  void open();
  void close() { file_.close(); }
  bool isOpen() const { return file_.isOpen(); }

  // An entry whose record holds bytes no entry can hold reads as an empty
  // one (no name, number or logon; the settings every entry shares), so
  // that one damaged record costs only itself.
  DirectoryEntry readEntry(int n) const;
  bool entryReadable(int n) const;
  void writeEntry(int n, const DirectoryEntry& entry);
  DirectoryColours readColours() const;
  void writeColours(const DirectoryColours& colours);

 private:
  RecordFile file_;
};

// Checks a directory's bytes as open() does: true when they can be used.
bool directoryBytesUsable(std::string_view bytes);
// True when an 80-byte record holds only what an entry may hold.
bool entryBytesUsable(std::string_view record);

}  // namespace wd
