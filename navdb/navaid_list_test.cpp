/*
 * Checks that the navaid list is read, searched and tied to its records by writing small databases
 * into a temporary station directory and then altering single files. The fixtures mostly come from
 * writeNavaidDatabase, which puts out the list and both record files in step, so a case that
 * overwrites one of them differs from a consistent set in that file alone. Refusals are observed
 * as error numbers through errorOf, with 0 for a call that raises nothing. The screen notice is
 * tested apart from the files, inside a console run.
 */
#include "navdb/navaid_list.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"

#include "common/console.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "navdb/navdb_paths.h"
#include "navdb/navdb_test_fixture.h"

namespace wd {
namespace {

using NavaidListTest = StationTest;

// "E" is padded to "E  " and sorts before "F  ", so it keeps fraction 0, while "F" equals that
// bound and takes the next one. "9" sorts before the letters and starts at 5 as well.
TEST(NavaidSearchStart, FractionByFirstLetter) {
  struct Case {
    const char* typed;
    int want;
  };
  // N = 1000: 0 -> 5, 0.15 -> 155, 0.3 -> 305, 0.38 -> 385.
  const Case cases[] = {{"ABC", 5}, {"EZZ", 5}, {"E", 5}, {"F", 155}, {"F  ", 155}, {"FAA", 155},
                        {"MZZ", 155}, {"N", 305}, {"RZZ", 305}, {"S", 385}, {"ZZZ", 385}, {"9", 5}};
  for (const Case& c : cases) EXPECT_EQ(navaidSearchStart(1000, c.typed), c.want) << c.typed;
  EXPECT_EQ(navaidSearchStart(3, "ZZZ"), 6);  // 3 x 0.38 + 5 = 6.14
  // With no navaids the constant 5 is left. Like the 6 for 3 navaids, it lies past the last line,
  // so a start is an estimate and not yet a valid index.
  EXPECT_EQ(navaidSearchStart(0, "ZZZ"), 5);
}

// A list of `n` identifiers where `early` sit at the front, so that their
// estimates lie far past them.
std::vector<std::string> skewedIdents(int n) {
  // The result must stay strictly ascending or the writer refuses it, so the generated identifiers
  // begin at ZBA, just after ZAA.
  std::vector<std::string> ids = {"ABC", "SAA", "TAA", "ZAA"};
  // The last letter turns fastest: i = 25 gives ZBZ, i = 26 gives ZCA, and n = 100 ends with ZER
  // at i = 95. The second letter stays within A..Z up to n = 654.
  for (int i = 0; static_cast<int>(ids.size()) < n; ++i) {
    std::string id = "Z";
    id += static_cast<char>('B' + i / 26);
    id += static_cast<char>('A' + i % 26);
    ids.push_back(id);
  }
  return ids;
}

TEST_F(NavaidListTest, FindsEveryNavaidEvenBeforeItsEstimate) {
  NavaidDatabase db;
  for (const std::string& id : skewedIdents(100)) db.navaids.push_back(navaid(id));
  writeNavaidDatabase(db);
  NavaidList list = readNavaidList();
  // The file has 101 lines with its head, and H is 1 here, so N is 100.
  ASSERT_EQ(list.navaids(), 100);
  ASSERT_GT(navaidSearchStart(100, "SAA"), 2);  // SAA on line 2, its estimate at 43
  for (int k = 1; k <= 100; ++k) {
    // List lines count from 1 and the vector from 0, hence k - 1.
    NavaidFind f = findNavaid(list, db.navaids[static_cast<size_t>(k - 1)].ident);
    ASSERT_TRUE(f.found) << k;
    EXPECT_EQ(f.index, k);
    // One leading record stands before the navaids in each record file, so line k is record k + 1
    // in both.
    EXPECT_EQ(f.rafRecord, k + 1);
    EXPECT_EQ(f.magRecord, k + 1);
  }
}

// "AB" and "ABC" share a prefix, and the padding blank makes "AB " sort first, so a short
// identifier must match whole and not as the start of a longer one.
TEST_F(NavaidListTest, ShortIdentifiersAndNotFound) {
  NavaidDatabase db;
  db.navaids = {navaid("AB"), navaid("ABC"), navaid("ORD")};
  writeNavaidDatabase(db);
  NavaidList list = readNavaidList();
  EXPECT_EQ(findNavaid(list, "AB").index, 1);
  EXPECT_EQ(findNavaid(list, "AB ").index, 1);
  EXPECT_EQ(findNavaid(list, "ABC").index, 2);
  // The absent ones fall before the first line, between two lines and after the last, where a
  // search that stops one line off would show.
  for (const char* absent : {"A", "AAA", "ABD", "ORC", "OS"}) EXPECT_FALSE(findNavaid(list, absent).found) << absent;
  NavaidFind miss = findNavaid(list, "XYZ");
  EXPECT_FALSE(miss.found);
  EXPECT_EQ(miss.index, 3);  // the last list line
  NavaidData d = readNavaid(list, miss);
  EXPECT_EQ(d.navaidText, "???");
  EXPECT_EQ(d.longitude, 0);
}

TEST_F(NavaidListTest, ReadsTheNavaidTexts) {
  NavaidDatabase db;
  db.navaids = {navaid("DEN", 39, 48, 45, 104, 39, 38), navaid("ORD")};
  writeNavaidDatabase(db);
  NavaidList list = readNavaidList();
  NavaidData d = readNavaid(list, findNavaid(list, "DEN"));
  // By position: identifier DEN, code 136, digit 5, station DEN, channel 84 padded to 3, latitude
  // 394845, longitude 1043938 and codes 1dT, 29 characters in all.
  EXPECT_EQ(d.navaidText, "DEN1365DEN 843948451043938" "1dT");
  EXPECT_EQ(d.stationText, "IL 650 2WNAV DEN   *");
  EXPECT_FLOAT_EQ(d.latitude, 39 * 3600 + 48 * 60 + 45);
  EXPECT_FLOAT_EQ(d.longitude, 104 * 3600 + 39 * 60 + 38);
}

TEST_F(NavaidListTest, OffsetAndScalePlaceTheRecords) {
  // Line 1 "2,3": OMNI.RAF record k + 3, OMNI.MAG record k + 6.
  NavaidList list;
  list.scale = 2;
  list.offset = 3;
  // The scale plays no part in the OMNI.RAF record: 4 + 3 = 7. For OMNI.MAG the offset is 3 x 2 =
  // 6, giving 10.
  EXPECT_EQ(list.rafRecord(4), 7);
  EXPECT_EQ(list.magRecord(4), 10);
  list.scale = 0.5f;  // 1.5 rounds to the even 2
  EXPECT_EQ(list.magRecord(4), 6);
}

TEST_F(NavaidListTest, MissingAndBrokenFilesAreFileErrors) {
  NavaidDatabase db;
  db.navaids = {navaid("ABC"), navaid("ORD")};
  EXPECT_EQ(errorOf([] { readNavaidList(); }), kFileNotFound);

  writeNavaidDatabase(db);
  // The record files stay in place, so the error can come from the list alone.
  station.remove("OMNI/OMNI.V");
  EXPECT_EQ(errorOf([] { readNavaidList(); }), kFileNotFound);

  struct Case {
    const char* what;
    const char* file;
    std::string bytes;
  };
  // The intact header counts 2 navaids. "ABC, ABC" has the right number of lines, so the order
  // check has to catch it. The negative count is a full 17-byte header, so -1 is refused for its
  // value and not for a short record.
  const Case cases[] = {
      {"empty list", "OMNI/OMNI.V", ""},
      {"list without offset", "OMNI/OMNI.V", "1\r\nABC\r\nORD\r\n"},
      {"negative offset", "OMNI/OMNI.V", "1,-4\r\nABC\r\nORD\r\n"},
      {"more navaids than counted", "OMNI/OMNI.V", "1,1\r\nABC\r\nORD\r\nXYZ\r\nZZZ\r\n"},
      {"one navaid more than counted", "OMNI/OMNI.V", "1,1\r\nABC\r\nORD\r\nXYZ\r\n"},
      {"a line repeated, one dropped", "OMNI/OMNI.V", "1,1\r\nABC\r\nABC\r\n"},
      {"a line repeated", "OMNI/OMNI.V", "1,1\r\nABC\r\nABC\r\nORD\r\n"},
      {"fewer navaids than counted", "OMNI/OMNI.V", "1,1\r\nABC\r\n"},
      {"out of order", "OMNI/OMNI.V", "1,1\r\nORD\r\nABC\r\n"},
      {"an empty line", "OMNI/OMNI.V", "1,1\r\n\r\nORD\r\n"},
      {"a line too long", "OMNI/OMNI.V", "1,1\r\nABC\r\nORDX\r\n"},
      {"head only", "OMNI/OMNI.V", "1,1\r\n"},
      {"empty station file", "OMNI/OMNI.MAG", ""},
      {"short header", "OMNI/OMNI.MAG", "IL\x02"},
      {"negative count", "OMNI/OMNI.MAG", std::string("  \xff\xff") + std::string(13, ' ')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Writes the whole set anew, so that no damage carries over from the case before.
    writeNavaidDatabase(db);
    station.write(c.file, c.bytes);
    EXPECT_EQ(errorOf([] { readNavaidList(); }), kBadRecordNumber);
  }
}

// A repeated OMNI.RAF record once put every later navaid on its
// predecessor's position.
TEST_F(NavaidListTest, RecordFilesThatNoLongerLineUpAreBadRecordNumbers) {
  NavaidDatabase db;
  db.navaids = {navaid("ABC"), navaid("JOT"), navaid("ORD")};
  writeNavaidDatabase(db);
  // One leading record and three navaids make 64 bytes of OMNI.RAF and 68 of OMNI.MAG. A repeated
  // record gives 80 or 85 bytes, still whole records, so the size must be compared with the navaid
  // count and not just divided by the record length.
  const std::string raf = station.read("OMNI/OMNI.RAF"), mag = station.read("OMNI/OMNI.MAG");
  struct Case {
    const char* what;
    const char* file;
    std::string bytes;
  } cases[] = {
      {"ABC's navaid record repeated", "OMNI/OMNI.RAF", raf.substr(0, 32) + raf.substr(16)},
      {"ORD's navaid record lost", "OMNI/OMNI.RAF", raf.substr(0, raf.size() - 16)},
      {"ABC's station record repeated", "OMNI/OMNI.MAG", mag.substr(0, 34) + mag.substr(17)},
      {"half a station record more", "OMNI/OMNI.MAG", mag + "IL\x01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeNavaidDatabase(db);
    station.write(c.file, c.bytes);
    EXPECT_EQ(errorOf([] { readNavaidList(); }), kBadRecordNumber);
  }
}

TEST_F(NavaidListTest, TruncatedRecordFilesAreBadRecordNumbers) {
  NavaidDatabase db;
  db.navaids = {navaid("ABC"), navaid("ORD")};
  writeNavaidDatabase(db);
  // The list is read while the files are intact, since readNavaidList would refuse the shortened
  // ones before readNavaid was reached.
  NavaidList list = readNavaidList();
  std::string raf = station.read("OMNI/OMNI.RAF");
  station.write("OMNI/OMNI.RAF", raf.substr(0, raf.size() - 1));
  EXPECT_EQ(errorOf([&] { readNavaid(list, findNavaid(list, "ORD")); }), kBadRecordNumber);
  // The lost byte belongs to ORD's record, the last one, so ABC can still be read.
  EXPECT_EQ(errorOf([&] { readNavaid(list, findNavaid(list, "ABC")); }), 0);
  station.remove("OMNI/OMNI.RAF");
  EXPECT_EQ(errorOf([&] { readNavaid(list, findNavaid(list, "ABC")); }), kFileNotFound);

  writeNavaidDatabase(db);
  std::string mag = station.read("OMNI/OMNI.MAG");
  station.write("OMNI/OMNI.MAG", mag.substr(0, mag.size() - 5));
  EXPECT_EQ(errorOf([&] { readNavaid(list, findNavaid(list, "ORD")); }), kBadRecordNumber);
}

// A record whose figures cannot be true is a damaged file, not a position:
// random bytes once put ORD at 98 degrees north.
TEST_F(NavaidListTest, DamagedRecordsAreBadRecordNumbers) {
  NavaidDatabase db;
  db.navaids = {navaid("ABC"), navaid("ORD")};
  struct Case {
    const char* what;
    const char* file;
    size_t at;  // in ORD's record
    char byte;
  } cases[] = {
      {"latitude 98", "OMNI/OMNI.RAF", 13, 98},
      {"longitude minutes 77", "OMNI/OMNI.RAF", 11, 77},
      {"communication code", "OMNI/OMNI.RAF", 6, '\x01'},
      {"last frequency digit", "OMNI/OMNI.RAF", 9, 'Q'},
      {"variation side", "OMNI/OMNI.MAG", 5, 'X'},
      {"variation 200", "OMNI/OMNI.MAG", 4, '\xc8'},
      {"elevation", "OMNI/OMNI.MAG", 3, '\x7f'},
  };
  // The elevation case sets the high byte: 650 is 0x028A and becomes 0x7F8A, 32650, far above
  // 9999.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeNavaidDatabase(db);
    NavaidList list = readNavaidList();
    // The name is made a std::string so that the text is compared and not two pointers.
    const size_t length = std::string(c.file) == "OMNI/OMNI.RAF" ? kNavaidRecordLength : kStationRecordLength;
    const NavaidFind ord = findNavaid(list, "ORD");
    std::string bytes = station.read(c.file);
    long record = std::string(c.file) == "OMNI/OMNI.RAF" ? ord.rafRecord : ord.magRecord;
    bytes[static_cast<size_t>(record - 1) * length + c.at] = c.byte;
    station.write(c.file, bytes);
    EXPECT_EQ(errorOf([&] { readNavaid(list, ord); }), kBadRecordNumber);
    EXPECT_EQ(errorOf([&] { readNavaid(list, findNavaid(list, "ABC")); }), 0);
  }
}

// The list also has a lower-case path here, which the reader must resolve to the same file as
// OMNI/OMNI.V.
TEST_F(NavaidListTest, ReadsListsWrittenElsewhere) {
  // LF line ends, a trailing Ctrl-Z, a scale written with a point.
  station.write("omni/omni.v", "1.0,1\nABC\nORD\n\x1a");
  writeNavaidRecords({navaid("ABC").navaid, navaid("ORD").navaid});
  writeStationRecords({navaid("ABC").station, navaid("ORD").station});
  NavaidList list = readNavaidList();
  // The Ctrl-Z after the last line end must not count as a third identifier.
  EXPECT_EQ(list.lastLine(), 2);
  EXPECT_EQ(findNavaid(list, "ORD").index, 2);
}

// The notice is drawn while the list loads and the screen is put back.
TEST(StandbyNotice, BlinksOnRowFiveAndIsTakenAway) {
  TestStation station;
  std::string duringLoad;
  uint8_t attr = 0;
  RunResult r = runBody([&] {
    color(7, 0);
    printAt(5, 30, "under the notice");
    // The notice lives to the end of the lambda, so text and colour are sampled inside it, and the
    // restored screen is examined after the run.
    StandbyNotice notice;
    duringLoad = rowText(screen(), 5, 37, 43);
    attr = screenAttr(5, 37);
  }, station);
  EXPECT_EQ(duringLoad, "STANDBY");
  EXPECT_EQ(attr, attribute(30, 4));
  // Column 30 is position 29 of the row text. The 16 characters span columns 30 to 45 and so
  // include the 37 to 43 that STANDBY covered.
  EXPECT_EQ(r.row(5).substr(29, 16), "under the notice");
  EXPECT_EQ(r.attr(5, 37), attribute(7, 0));
}

}  // namespace
}  // namespace wd
