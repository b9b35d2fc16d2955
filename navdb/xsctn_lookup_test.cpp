#include "navdb/xsctn_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "navdb/navdb_test_fixture.h"
#include "navdb/run_indexes.h"
#include "navdb/xsctn_record.h"

namespace wd {
namespace {

// A new index: the run's copy of the old one is dropped.
void writeIndex(const std::string& bytes) {
  writeWholeFile("\\WINGDESK.DIR\\XSCTN\\XSCTN.V", bytes);
  forgetRunIndexes();
}

// Index and data records exactly in the order given (no layout for the
// scan), with base -12: index record k holds data record k - 2.
void writeIndexInOrder(const std::vector<std::string>& names, const std::string& fixText = "415907 875417   ") {
  std::string index = padRight("XSCTN", 5) + padRight("-12", 5), data;
  for (const std::string& n : names) {
    index += padRight(n, 5);
    data += encodeXsctnRecord(fixText);
  }
  writeWholeFile("\\WINGDESK.DIR\\XSCTN\\XSCTN.RAF", data);
  writeIndex(index);
}

// n filler names "A0001" .. (all before "F    "), so any record can be given
// a name of the test's choice.
std::vector<std::string> fillers(int n) {
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i) v.push_back("A" + padLeft(std::to_string(i), 4));
  return v;
}

class XsctnLookupTest : public StationTest {
 protected:
  void SetUp() override {
    StationTest::SetUp();
    station.write("XSCTN/.keep", "");
  }
};

TEST(XsctnStart, FractionsByFirstLetters) {
  // 100 records: 30 %, 40 %, 60 % of them; "F    " itself and what sorts
  // before it start after the base record; "R    " sorts after "M    ".
  const std::pair<const char*, long> cases[] = {
      {"ABCDE", 2}, {"F    ", 2}, {"F0000", 30}, {"GUTTS", 30}, {"M    ", 30},
      {"MA   ", 40}, {"R    ", 40}, {"R0000", 60}, {"ZZZZZ", 60},
  };
  for (const auto& [key, start] : cases) EXPECT_EQ(xsctnStartRecord(key, 500), start) << key;
  // f x records rounded, halves to even; never before the base record.
  EXPECT_EQ(xsctnStartRecord("SMITH", 12 * 5), 7);    // 7.2
  EXPECT_EQ(xsctnStartRecord("GUTTS", 15 * 5), 4);    // 4.5 to 4
  EXPECT_EQ(xsctnStartRecord("GUTTS", 25 * 5), 8);    // 7.5 to 8
  EXPECT_EQ(xsctnStartRecord("SMITH", 3 * 5), 2);     // 1.8 would be the header
}

TEST_F(XsctnLookupTest, ScanStartsAfterItsStartRecordAndNeverGoesBack) {
  // 12 records: a name past "R    " starts at record 7.2 -> 7, compared from 8.
  for (int at : {3, 7}) {
    std::vector<std::string> names = fillers(9);
    names.insert(names.begin() + (at - 3), "SMITH");
    writeIndexInOrder(names);
    EXPECT_EQ(scanXsctn("SMITH").indexRecord, 0) << "stored at record " << at;
  }
  std::vector<std::string> names = fillers(9);
  names.insert(names.begin() + 5, "SMITH");  // record 8
  writeIndexInOrder(names);
  XsctnMatch m = scanXsctn("SMITH");
  EXPECT_EQ(m.indexRecord, 8);
  EXPECT_EQ(m.fixText, "415907 875417   ");

  // "R    " starts at 40 %: record 4.8 -> 5, compared from 6.
  for (auto [at, found] : {std::pair{5, 0}, std::pair{6, 6}}) {
    std::vector<std::string> n2 = fillers(9);
    n2.insert(n2.begin() + (at - 3), "R");
    writeIndexInOrder(n2);
    EXPECT_EQ(scanXsctn("R").indexRecord, found) << "stored at record " << at;
  }
  // Before "F    " the scan begins at record 3.
  std::vector<std::string> n3 = fillers(9);
  n3.insert(n3.begin(), "BEBOP");
  writeIndexInOrder(n3);
  EXPECT_EQ(scanXsctn("BEBOP").indexRecord, 3);
}

// All at once, each name is found where its own scan finds it: a copy
// stored before the start record is passed over for a later one.
TEST_F(XsctnLookupTest, ScanOfManyNamesFindsWhatEachScanFinds) {
  // Records 3 to 12; SMITH starts at 7 (compared from 8), R at 5 (from 6).
  writeIndexInOrder({"BEBOP", "A0001", "SMITH", "R", "A0002", "A0003", "SMITH", "A0004", "A0005", "A0006"});
  const std::vector<std::pair<std::string, long>> cases = {
      {"SMITH", 9}, {"BEBOP", 3}, {"R", 6}, {"NOPE", 0}, {"SMITHY", 9}, {"BEBOP", 3}, {"A0006", 12}};
  std::vector<std::string> names;
  for (const auto& c : cases) names.push_back(c.first);
  std::vector<XsctnMatch> all = scanXsctnAll(names);
  ASSERT_EQ(all.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].first);
    EXPECT_EQ(all[i].indexRecord, cases[i].second);
    EXPECT_EQ(all[i].indexRecord, scanXsctn(cases[i].first).indexRecord);
    EXPECT_EQ(all[i].fixText, cases[i].second ? "415907 875417   " : "");
  }
  EXPECT_TRUE(scanXsctnAll({}).empty());

  std::string data = station.read("XSCTN/XSCTN.RAF");
  data[13 + 6] = static_cast<char>(180);  // A0001's record (the second): its byte of two digits
  writeWholeFile("\\WINGDESK.DIR\\XSCTN\\XSCTN.RAF", data);
  EXPECT_EQ(errorOf([] { scanXsctnAll({"BEBOP", "A0001"}); }), kBadRecordNumber);
  EXPECT_EQ(scanXsctnAll({"BEBOP", "SMITH"})[1].indexRecord, 9);
}

// The index is read once per run and station directory, then searched in
// memory: a change to the file shows only once the run's copy is dropped.
TEST_F(XsctnLookupTest, IndexIsReadOncePerRun) {
  writeIndexInOrder({"BEBOP", "A0001"});
  EXPECT_EQ(scanXsctn("BEBOP").indexRecord, 3);
  station.write("XSCTN/XSCTN.V", padRight("XSCTN", 5) + padRight("-12", 5) + "A0001BEBOP");
  EXPECT_EQ(scanXsctn("BEBOP").indexRecord, 3);
  forgetRunIndexes();
  EXPECT_EQ(scanXsctn("BEBOP").indexRecord, 4);

  TestStation other;
  setStationDir(other.dir());
  other.write("XSCTN/.keep", "");
  writeIndexInOrder({"BEBOP", "A0001"});
  EXPECT_EQ(scanXsctn("BEBOP").indexRecord, 3);
  setStationDir(station.dir());
  EXPECT_EQ(scanXsctn("BEBOP").indexRecord, 4);
}

// A name is a whole record: the same letters across two records are not it.
TEST_F(XsctnLookupTest, OnlyWholeRecordsMatch) {
  writeIndexInOrder({"AAABC", "DEAAA", "A0001"});
  EXPECT_EQ(scanXsctn("BCDEA").indexRecord, 0);
  writeIndexInOrder({"AAABC", "DEAAA", "BCDEA"});
  EXPECT_EQ(scanXsctn("BCDEA").indexRecord, 5);
}

TEST_F(XsctnLookupTest, DataRecordFollowsTheBaseAndBrokenFilesFail) {
  std::string index = padRight("XSCTN", 5) + padRight("  -11", 5) + "PLANO";
  std::string data = std::string(13, '\0') + encodeXsctnRecord("       270ORD25 ");
  writeWholeFile("\\WINGDESK.DIR\\XSCTN\\XSCTN.RAF", data);
  writeIndex(index);
  EXPECT_EQ(scanXsctn("PLANO").fixText, "       270ORD25 ");  // record 3 - 11 + 10

  writeIndex(padRight("XSCTN", 5) + padRight("20", 5) + "PLANO");
  try {
    scanXsctn("PLANO");
    ADD_FAILURE() << "a data record past the file";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), kBadRecordNumber);
  }
  writeIndex(padRight("XSCTN", 5) + padRight("-99", 5) + "PLANO");
  EXPECT_THROW(scanXsctn("PLANO"), RuntimeError);

  deleteFile("\\WINGDESK.DIR\\XSCTN\\XSCTN.V");
  forgetRunIndexes();
  try {
    scanXsctn("PLANO");
    ADD_FAILURE() << "no index";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), kFileNotFound);
  }
}

TEST_F(XsctnLookupTest, DamagedDataRecordIsABadRecordNumber) {
  std::string data = encodeXsctnRecord("415907 875417   ");
  data[6] = static_cast<char>(180);  // the byte of two digits
  writeWholeFile("\\WINGDESK.DIR\\XSCTN\\XSCTN.RAF", data + encodeXsctnRecord("       270ORD25 "));
  writeIndex(padRight("XSCTN", 5) + padRight("-12", 5) + "BADAA" + "DMEAA");
  EXPECT_EQ(errorOf([] { scanXsctn("BADAA"); }), kBadRecordNumber);
  EXPECT_EQ(scanXsctn("DMEAA").fixText, "       270ORD25 ");
}

// A repeated record once gave every later intersection the position of
// the one before it.
TEST_F(XsctnLookupTest, FilesThatNoLongerLineUpAreBadRecordNumbers) {
  writeIndexInOrder({"AAAAA", "BBBBB", "CCCCC"});
  const std::string index = station.read("XSCTN/XSCTN.V"), data = station.read("XSCTN/XSCTN.RAF");
  struct Case {
    const char* what;
    std::string index, data;
  } cases[] = {
      {"a name repeated", index.substr(0, 20) + index.substr(15), data},
      {"a data record repeated", index, data.substr(0, 13) + data},
      {"a data record lost", index, data.substr(13)},
      {"an empty index", "", data},
      {"an index without its base", "XSCTN", data},
      {"half a name more", index + "DD", data},
      {"all 0xFF", std::string(index.size(), '\xff'), std::string(data.size(), '\xff')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeWholeFile("\\WINGDESK.DIR\\XSCTN\\XSCTN.RAF", c.data);
    writeIndex(c.index);
    EXPECT_EQ(errorOf([] { scanXsctn("CCCCC"); }), kBadRecordNumber);
  }
}

TEST(XsctnLookupNoDirectory, IsAMissingFile) {
  TestStation st;
  setStationDir(st.dir());
  try {
    scanXsctn("PLANO");
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), kFileNotFound);
  }
}

TEST(FixText, PositionFixAndDmeFix) {
  FixValues p = decodeFixText("PLANO", "415907 875417   ");
  EXPECT_FALSE(p.isDme());
  EXPECT_TRUE(p.valid);
  EXPECT_EQ(p.positionText, "415907 875417");
  EXPECT_EQ(p.position.latitude, 41 * 3600 + 59 * 60 + 7);
  EXPECT_EQ(p.position.longitude, 87 * 3600 + 54 * 60 + 17);
  EXPECT_EQ(p.radialText, "   ");
  EXPECT_EQ(p.navaid, "   ");

  // Radial and navaid characters without a distance: still a position fix.
  FixValues q = decodeFixText("Q", "415907 270ORD   ");
  EXPECT_FALSE(q.isDme());
  EXPECT_EQ(q.name, "Q    ");
  EXPECT_EQ(q.navaid, "   ");

  FixValues d = decodeFixText("DMEAA", "       270ORD25 ");
  EXPECT_TRUE(d.isDme());
  EXPECT_TRUE(d.valid);
  EXPECT_EQ(d.dmeText, "25 ");
  EXPECT_EQ(d.radialText, "270");
  EXPECT_EQ(d.radial, 270);
  EXPECT_EQ(d.navaid, "ORD");
  EXPECT_FLOAT_EQ(d.dmeMetres, 25 * 1852.0f);
}

TEST(FixText, DmeChecks) {
  const std::pair<const char*, bool> cases[] = {
      {"       360ORD025", true},  {"       000ORD025", true}, {"       361ORD025", false},
      {"       -10ORD025", false}, {"       270   025", false}, {"       270ORD-25", false},
      {"       9E9ORD025", false}, {"       270ORD000", true},
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(decodeFixText("X", text).valid, valid) << text;
}

TEST(PositionText, DegreesMinutesSeconds) {
  Position p = positionFromText("415907 0875417");
  EXPECT_EQ(p.latitude, 151147);
  EXPECT_EQ(p.longitude, 316457);
  Position blankPadded = positionFromText(" 50000 0875417");
  EXPECT_EQ(blankPadded.latitude, 5 * 3600);
  EXPECT_EQ(positionFromText("").longitude, 0);
}

}  // namespace
}  // namespace wd
