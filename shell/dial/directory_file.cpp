/*
 * Converts between the 80-byte records of the dialing directory and the structures the screens
 * use, and guards the file that holds them. Two tables describe the layout, and both the reading
 * and the writing side walk them, so the two directions cannot drift apart. DirectoryFile checks
 * the contents in open() before it takes write access; after that, reads replace an unusable entry
 * with an empty one, and writes blank out characters an entry may not hold. Entry numbers outside
 * 1 to 9 raise an error.
 */
#include "shell/dial/directory_file.h"

#include <algorithm>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"

namespace wd {
namespace {

// Ties a string member of DirectoryEntry to its place in the record, so one loop can serve all the
// fields.
struct Field {
  std::string DirectoryEntry::*member;
  size_t offset;
  size_t width;
};

// Each offset is the previous offset plus its width, and the last field ends at 80. There are no
// gaps, which is why parsing a full record and building it again gives the same bytes.
constexpr Field kFields[] = {
    {&DirectoryEntry::name, 0, 24},        {&DirectoryEntry::ldPrefix, 24, 1},
    {&DirectoryEntry::areaCode, 25, 3},    {&DirectoryEntry::exchange, 28, 3},
    {&DirectoryEntry::lineNumber, 31, 4},  {&DirectoryEntry::baud, 35, 4},
    {&DirectoryEntry::parity, 39, 1},      {&DirectoryEntry::dataBits, 40, 1},
    {&DirectoryEntry::stopBits, 41, 1},    {&DirectoryEntry::echo, 42, 1},
    {&DirectoryEntry::logonId, 43, 14},    {&DirectoryEntry::dialCommand, 57, 4},
    {&DirectoryEntry::dialSuffix, 61, 10}, {&DirectoryEntry::ldCodes, 71, 1},
    {&DirectoryEntry::comPort, 72, 4},     {&DirectoryEntry::spare, 76, 4},
};

// The order is the order on disk, two bytes per colour; swapping two members here would swap the
// meaning of saved settings.
constexpr int DirectoryColours::*kColours[] = {
    &DirectoryColours::dirBackground, &DirectoryColours::dirText,      &DirectoryColours::dirHighlight,
    &DirectoryColours::popBackground, &DirectoryColours::popText,      &DirectoryColours::popHighlight,
    &DirectoryColours::helpColour};

std::string digitsOf(std::string_view s, bool phoneKeys) {
  std::string out;
  for (char c : s)
    if ((c >= '0' && c <= '9') || (phoneKeys && (c == '#' || c == '*'))) out += c;
  return out;
}

}  // namespace

DirectoryEntry parseEntry(std::string_view record) {
  // Padding comes first because substr throws when its offset lies past the end of a short record.
  std::string r = padRight(record, kDirectoryRecordLength);
  DirectoryEntry e;
  for (const Field& f : kFields) e.*f.member = r.substr(f.offset, f.width);
  return e;
}

std::string entryRecord(const DirectoryEntry& e) {
  std::string r(kDirectoryRecordLength, ' ');
  for (const Field& f : kFields) r.replace(f.offset, f.width, padRight(e.*f.member, f.width));
  return r;
}

DirectoryColours parseColours(std::string_view record) {
  std::string r(record);
  r.resize(kDirectoryRecordLength, ' ');
  DirectoryColours c;
  // Blank bytes read as 0x2020, which is 8224 and clamps to 15; a negative value clamps to 0.
  for (size_t i = 0; i < std::size(kColours); ++i)
    c.*kColours[i] = std::clamp<int>(getInt16(r, 2 * i), 0, 15);
  return c;
}

std::string coloursRecord(const DirectoryColours& c, std::string_view old) {
  std::string r(old);
  r.resize(kDirectoryRecordLength, ' ');
  for (size_t i = 0; i < std::size(kColours); ++i)
    putInt16(r, 2 * i, static_cast<int16_t>(std::clamp(c.*kColours[i], 0, 15)));
  return r;
}

bool hasNumber(const DirectoryEntry& e) {
  return e.exchange.find('.') == std::string::npos && e.lineNumber.find('.') == std::string::npos;
}

bool hasLogon(const DirectoryEntry& e) { return e.logonId.find("........") == std::string::npos; }

std::string logonMask(const DirectoryEntry& e) {
  if (!hasLogon(e)) return "........";
  // With no comma, find returns npos and substr yields the whole ID, which is why the next line
  // still cuts it to six characters.
  std::string user = e.logonId.substr(0, e.logonId.find(','));
  return "NBL" + padRight(left(user, 6), 6);
}

std::string numberForm(const DirectoryEntry& e) {
  return padRight(e.ldPrefix, 1) + "-" + padRight(e.areaCode, 3) + "-" + padRight(e.exchange, 3) + "-" +
         padRight(e.lineNumber, 4);
}

std::string phoneCheck(std::string_view typed) {
  std::string k = digitsOf(typed, true);
  auto part = [&](long from, long n) { return mid(k, from, n); };
  // Digits fill the form from the right, and dots stand for what was not typed. "9 555 1234" has
  // eight, so the 9 lands at the end of the area code: ". ..9-555-1234". The result is 14
  // characters long in each case, so callers can cut it at fixed positions.
  switch (k.size()) {
    case 7: return ". ... " + part(1, 3) + "-" + part(4, 4);
    case 8: return ". .." + part(1, 1) + "-" + part(2, 3) + "-" + part(5, 4);
    case 9: return ". ." + part(1, 2) + "-" + part(3, 3) + "-" + part(6, 4);
    case 10: return ". " + part(1, 3) + "-" + part(4, 3) + "-" + part(7, 4);
    case 11: return part(1, 1) + "-" + part(2, 3) + "-" + part(5, 3) + "-" + part(8, 4);
    default: return ". ... ...-....";
  }
}

bool entryBytesUsable(std::string_view record) {
  // The last four bytes, the spare field, are not examined, so odd bytes there do not condemn an
  // entry.
  if (record.size() < 76) return false;
  for (size_t i = 0; i < 76; ++i) {
    auto c = static_cast<unsigned char>(record[i]);
    if (c < 32 || c > 126) return false;
  }
  return true;
}

bool directoryBytesUsable(std::string_view bytes) {
  // Ten records of 80 bytes, so 800 is the least length; it guarantees that the colour record is
  // there too.
  if (bytes.size() < static_cast<size_t>(kColourRecord * kDirectoryRecordLength)) return false;
  for (int n = 0; n < kDirectoryEntries; ++n)
    if (entryBytesUsable(bytes.substr(static_cast<size_t>(n * kDirectoryRecordLength), kDirectoryRecordLength)))
      return true;
  return false;
}

void DirectoryFile::open() {
  // Checked before it is opened for writing, so a missing directory is not
  // created empty and a damaged one is never written over.
  std::string bytes = readWholeFile(kDirectoryFile);
  if (!directoryBytesUsable(bytes)) raise(kBadRecordNumber, kDirectoryFile);
  file_ = RecordFile(kDirectoryFile, kDirectoryRecordLength, RecordFile::Access::kReadWrite, 0600);
}

bool DirectoryFile::entryReadable(int n) const {
  // The upper limit keeps the colour record, number 10, from being treated as an entry.
  if (n < 1 || n > kDirectoryEntries) raise(kBadRecordNumber, kDirectoryFile);
  return entryBytesUsable(file_.read(n));
}

DirectoryEntry DirectoryFile::readEntry(int n) const {
  if (n < 1 || n > kDirectoryEntries) raise(kBadRecordNumber, kDirectoryFile);
  std::string record = file_.read(n);
  if (entryBytesUsable(record)) return parseEntry(record);
  // 24 blanks and 11 dots make 35 characters; padding to 43 leaves the line settings blank and
  // puts the 14 dots exactly at the logon field.
  DirectoryEntry e = parseEntry(padRight(std::string(24, ' ') + "." + "..." + "..." + "....", 43) + std::string(14, '.'));
  // Takes the shared settings from the first usable entry. If none is left, those fields stay
  // blank.
  for (int k = 1; k <= kDirectoryEntries; ++k) {
    std::string other = file_.read(k);
    if (!entryBytesUsable(other)) continue;
    DirectoryEntry shared = parseEntry(other);
    e.dialCommand = shared.dialCommand;
    e.dialSuffix = shared.dialSuffix;
    e.ldCodes = shared.ldCodes;
    e.comPort = shared.comPort;
    break;
  }
  return e;
}

void DirectoryFile::writeEntry(int n, const DirectoryEntry& entry) {
  if (n < 1 || n > kDirectoryEntries) raise(kBadRecordNumber, kDirectoryFile);
  // Only what a directory may hold is written into its fields; the unused
  // bytes stay as they were.
  std::string r = entryRecord(entry);
  // A tab or control character becomes a blank, so a written entry still passes entryBytesUsable
  // when it is read back.
  for (size_t i = 0; i < 76; ++i)
    if (static_cast<unsigned char>(r[i]) < 32 || static_cast<unsigned char>(r[i]) > 126) r[i] = ' ';
  file_.write(n, r);
}

DirectoryColours DirectoryFile::readColours() const { return parseColours(file_.read(kColourRecord)); }

void DirectoryFile::writeColours(const DirectoryColours& colours) {
  // The old record is read first because its bytes from 14 on must survive the write.
  file_.write(kColourRecord, coloursRecord(colours, file_.read(kColourRecord)));
}

}  // namespace wd
