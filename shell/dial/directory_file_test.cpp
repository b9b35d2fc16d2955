/*
 * Tests the directory at two levels: the pure conversions on strings, then DirectoryFile on a real
 * file in a temporary station. The file tests compare whole file contents before and after,
 * because leaving a damaged directory untouched matters as much as reporting it. Each of them must
 * set the station directory before open(), which finds the file through it.
 */
#include "shell/dial/directory_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "shell/dial/dial_test_station.h"

namespace wd {
namespace {

// The cases cover each accepted length from 7 to 11, then 6, 12 and 0 characters, which fall back
// to the empty form. The star in "*70" counts as a character, which makes that number ten long.
TEST(PhoneCheck, TypedNumbersInThePhoneNumberForm) {
  struct {
    const char* typed;
    const char* form;
  } cases[] = {
      {"(713) 555-1234", ". 713-555-1234"},
      {"1 713 555 1234", "1-713-555-1234"},
      {"9 555 1234", ". ..9-555-1234"},
      {"555-1234", ". ... 555-1234"},
      {"12-345-6789", ". .12-345-6789"},
      {"*70 555 1234", ". *70-555-1234"},
      {"555123", ". ... ...-...."},
      {"917135551234", ". ... ...-...."},
      {"", ". ... ...-...."},
  };
  for (const auto& c : cases) EXPECT_EQ(phoneCheck(c.typed), c.form) << c.typed;
}

TEST(DirectoryEntry, FieldsAtTheirOffsets) {
  std::string bytes = directoryRecordBytes("GWDI WEATHER", "1-713-555-1234", "123456,1234567");
  ASSERT_EQ(bytes.size(), 80u);
  DirectoryEntry e = parseEntry(bytes);
  EXPECT_EQ(e.name, padRight("GWDI WEATHER", 24));
  EXPECT_EQ(e.ldPrefix, "1");
  EXPECT_EQ(e.areaCode, "713");
  EXPECT_EQ(e.exchange, "555");
  EXPECT_EQ(e.lineNumber, "1234");
  EXPECT_EQ(e.baud, "2400");
  EXPECT_EQ(e.parity + e.dataBits + e.stopBits + e.echo, "N81N");
  EXPECT_EQ(e.logonId, "123456,1234567");
  EXPECT_EQ(e.dialCommand, "ATDT");
  EXPECT_EQ(e.comPort, "COM1");
  EXPECT_EQ(numberForm(e), "1-713-555-1234");
  // The round trip shows that the field table covers the record without gaps.
  EXPECT_EQ(entryRecord(e), bytes);
}

TEST(DirectoryEntry, NumberLogonAndMask) {
  DirectoryEntry e = parseEntry(directoryRecordBytes("X", ". 713-555-1234", "123456,1234567"));
  EXPECT_TRUE(hasNumber(e));
  EXPECT_TRUE(hasLogon(e));
  EXPECT_EQ(logonMask(e), "NBL123456");
  e = parseEntry(directoryRecordBytes("X", ".-...-...-....", ".............."));
  EXPECT_FALSE(hasNumber(e));
  EXPECT_FALSE(hasLogon(e));
  EXPECT_EQ(logonMask(e), "........");
  // One dot in the line number is enough to make the number incomplete. The three-letter user
  // shows the mask being padded to six places, so its width does not depend on the user's length.
  e = parseEntry(directoryRecordBytes("X", ".-...-555-12.4", "ABC,DEF"));
  EXPECT_FALSE(hasNumber(e));
  EXPECT_EQ(logonMask(e), "NBLABC   ");
}

TEST(DirectoryColours, ReadBackClampedToSixteenColours) {
  DirectoryColours c = parseColours(colourRecordBytes(1, 15, 14, 4, 15, 14, 11));
  EXPECT_EQ(c.dirBackground, 1);
  EXPECT_EQ(c.popHighlight, 14);
  EXPECT_EQ(c.helpColour, 11);
  // Blanks read as 0x2020; a negative number as itself.
  DirectoryColours blank = parseColours(std::string(80, ' '));
  EXPECT_EQ(blank.dirText, 15);
  // Values beyond both ends: -3 must rise to 0 and 40 must drop to 15.
  DirectoryColours negative = parseColours(colourRecordBytes(-3, 40, 0, 0, 0, 0, 0));
  EXPECT_EQ(negative.dirBackground, 0);
  EXPECT_EQ(negative.dirText, 15);
  // The filler makes untouched bytes visible. Colours 1 and 15 are stored low byte first, and the
  // 66 bytes after the seven colours must still be filler.
  std::string old(80, 'z');
  std::string rec = coloursRecord(c, old);
  EXPECT_EQ(rec.substr(0, 4), std::string("\x01\x00\x0f\x00", 4));
  EXPECT_EQ(rec.substr(14), std::string(66, 'z'));
}

TEST(DirectoryFile, KeptWithModeSixHundredAndRecordsInPlace) {
  // The mode is loosened to 0644 beforehand, so finding 0600 at the end shows that an existing
  // file is tightened too, not just a new one.
  DialStation st;
  ::chmod(st.path(kDirectoryFile).c_str(), 0644);
  setStationDir(st.dir());
  DirectoryFile f;
  f.open();
  DirectoryEntry e = f.readEntry(3);
  e.baud = "9600";
  f.writeEntry(3, e);
  f.close();
  struct stat sb;
  ASSERT_EQ(::stat(st.path(kDirectoryFile).c_str(), &sb), 0);
  EXPECT_EQ(sb.st_mode & 0777, 0600u);
  std::string bytes = st.read(kDirectoryFile);
  EXPECT_EQ(bytes.size(), 800u);
  // Entry 3 starts at 2 * 80, and the baud rate lies 35 bytes into it. The length check above it
  // catches a write that adds or loses bytes.
  EXPECT_EQ(bytes.substr(2 * 80 + 35, 4), "9600");
}

TEST(DirectoryFile, AnEntryThatCannotBeReadIsEmptyAndTheOthersWork) {
  DialStation st;
  setStationDir(st.dir());
  std::string good = st.read(kDirectoryFile);
  // Two kinds of damage to entry 2: a record of zero bytes, and a good one with a single control
  // character at offset 20, inside the name. Both are 80 bytes long, so the later entries keep
  // their places.
  for (std::string damage : {std::string(80, '\0'), good.substr(80, 20) + '\x01' + good.substr(101, 59)}) {
    std::string bytes = good.substr(0, 80) + damage + good.substr(160);
    st.write(kDirectoryFile, bytes);
    DirectoryFile f;
    f.open();
    EXPECT_FALSE(f.entryReadable(2));
    DirectoryEntry e = f.readEntry(2);
    EXPECT_EQ(e.name, std::string(24, ' '));
    EXPECT_FALSE(hasNumber(e));
    EXPECT_FALSE(hasLogon(e));
    // These come from entry 1, the first usable record, since the damaged one cannot supply them.
    EXPECT_EQ(e.dialCommand, "ATDT") << "the settings every entry shares";
    EXPECT_EQ(e.comPort, "COM1");
    EXPECT_TRUE(f.entryReadable(3));
    EXPECT_EQ(f.readEntry(3).name, padRight("TABS TELENET", 24));
    f.close();
    EXPECT_EQ(st.read(kDirectoryFile), bytes);
  }
}

TEST(DirectoryFile, DamagedOrMissingIsAnErrorAndLeftAlone) {
  DialStation st;
  setStationDir(st.dir());
  std::string good = st.read(kDirectoryFile);
  // The second case zeroes the nine entries, 720 bytes, but keeps the colour record: an intact
  // length and good colours do not make a directory usable.
  struct {
    const char* what;
    std::string bytes;
    int error;
  } cases[] = {
      {"short", good.substr(0, 700), kBadRecordNumber},
      {"no entry that can be read", std::string(720, '\0') + good.substr(720), kBadRecordNumber},
      {"empty", "", kBadRecordNumber},
  };
  for (const auto& c : cases) {
    st.write(kDirectoryFile, c.bytes);
    DirectoryFile f;
    EXPECT_EQ(errorOf([&] { f.open(); }), c.error) << c.what;
    EXPECT_EQ(st.read(kDirectoryFile), c.bytes) << c.what;
  }
  st.remove(kDirectoryFile);
  DirectoryFile f;
  EXPECT_EQ(errorOf([&] { f.open(); }), kFileNotFound);
  // A failed open must not leave a newly created empty file behind.
  EXPECT_FALSE(st.exists(kDirectoryFile));
}

}  // namespace
}  // namespace wd
