// SUBST.EXE, W.V and W.RAF: what the filing reads back from what the index
// compiler writes, and how a damaged index fails.
#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "winds/reporting_index.h"
#include "winds/substitutions.h"

namespace wd {
namespace {

// The station directory is set before each test, so the bare file names below lead to the
// fixture's own files.
class WindsIndexFiles : public ::testing::Test {
 protected:
  void SetUp() override { setStationDir(station.dir()); }
  TestStation station;
};

TEST_F(WindsIndexFiles, SubstitutionsFindTheFirstEntryOfTheIdentifier) {
  station.write("SUBST.EXE", " 3 \r\nH51 MSY\r\nYQT xxx\r\nT01 LCH\r\n");
  auto entries = loadSubstitutions("SUBST.EXE");
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(substituteFor(entries, "H51"), "MSY");
  EXPECT_EQ(substituteFor(entries, "YQT"), "xxx");
  EXPECT_EQ(substituteFor(entries, "ABQ"), "");
  EXPECT_EQ(substituteFor(entries, ""), "");

  // A two-character identifier is padded to four, which puts "xxx" in characters 5 to 7.
  writeSubstitutions("SUBST.EXE", {{"2XG", "ORL"}, {"QQ", "xxx"}});
  EXPECT_EQ(station.read("SUBST.EXE"), " 2 \r\n2XG ORL\r\nQQ  xxx\r\n");
  EXPECT_EQ(substituteFor(loadSubstitutions("SUBST.EXE"), "QQ"), "xxx");

  station.write("SUBST.EXE", " 5 \r\nH51 MSY\r\n");
  EXPECT_EQ(errorOf([] { loadSubstitutions("SUBST.EXE"); }), kInputPastEnd);
  station.remove("SUBST.EXE");
  EXPECT_EQ(errorOf([] { loadSubstitutions("SUBST.EXE"); }), kFileNotFound);
}

TEST_F(WindsIndexFiles, ReportingIndexRoundTripAndLayout) {
  writeReportingIndex({{12, {20, 21}}, {15, {}}, {30, {9}}});
  std::string v = station.read("W.V");
  // One count record, three stations and the end record.
  ASSERT_EQ(v.size(), 5u * 4);
  EXPECT_EQ(getInt16(v, 0), 3);
  EXPECT_EQ(getInt16(v, 4), 12);
  EXPECT_EQ(getInt16(v, 6), 1);
  EXPECT_EQ(getInt16(v, 10), 3);  // the station without dependents
  // Stations 15 and 30 both start at W.RAF record 3, which makes the range of station 15 empty: a
  // range ends where the next one starts.
  EXPECT_EQ(getInt16(v, 14), 3);
  EXPECT_EQ(getInt16(v, 18), 4);  // one past the last W.RAF record
  EXPECT_EQ(station.read("W.RAF").size(), 3u * 2);

  auto index = loadReportingIndex();
  ASSERT_EQ(index.size(), 3u);
  EXPECT_EQ(index[0].record, 12);
  EXPECT_EQ(index[0].dependents, (std::vector<int>{20, 21}));
  EXPECT_TRUE(index[1].dependents.empty());
  EXPECT_EQ(index[2].dependents, (std::vector<int>{9}));
}

// Starts from a valid index of one station with two dependents, so W.V has three records of four
// bytes.
TEST_F(WindsIndexFiles, DamagedIndexIsAnError) {
  writeReportingIndex({{12, {20, 21}}});
  std::string v = station.read("W.V");
  std::string shortRaf = station.read("W.RAF").substr(0, 2);

  station.write("W.RAF", shortRaf);  // the range runs past W.RAF
  EXPECT_EQ(errorOf([] { loadReportingIndex(); }), kBadRecordNumber);
  station.write("W.RAF", "");
  std::string bigCount = v;
  // Claims 900 stations where W.V holds three records.
  putInt16(bigCount, 0, 900);
  station.write("W.V", bigCount);
  EXPECT_EQ(errorOf([] { loadReportingIndex(); }), kBadRecordNumber);
  // W.RAF is still there: W.V alone missing is enough for the error.
  station.remove("W.V");
  EXPECT_EQ(errorOf([] { loadReportingIndex(); }), kFileNotFound);
}

// A repeated W.RAF record once sent each later station's winds to its
// neighbour's dependents: files the writer cannot lay out are refused.
TEST_F(WindsIndexFiles, AnIndexTheWriterCannotWriteIsAnError) {
  // Offsets used below: in W.V byte 6 is the first W.RAF record of station 12, byte 8 the record
  // of station 15 and byte 10 that station's first W.RAF record. In W.RAF byte 4 is the third
  // dependent, 9.
  writeReportingIndex({{12, {20, 21}}, {15, {}}, {30, {9}}});
  const std::string v = station.read("W.V"), raf = station.read("W.RAF");
  // Takes the bytes by value, so v and raf stay intact for the other cases and for the last check.
  auto with = [](std::string b, size_t at, int value) {
    putInt16(b, at, static_cast<int16_t>(value));
    return b;
  };
  // With 4 in byte 10, station 15 starts at 4 and station 30 at 3, so the range runs backwards; 21
  // in byte 8 names a dependent of station 12 as a station.
  struct Case {
    const char* what;
    std::string v, raf;
  } cases[] = {
      {"a W.RAF record repeated", v, raf.substr(0, 2) + raf},
      {"a W.RAF record lost", v, raf.substr(2)},
      {"a W.V record repeated", v.substr(0, 8) + v.substr(4), raf},
      {"a W.V record repeated at the end", v + v.substr(16), raf},
      {"half a record more", v + "\x01\x02", raf},
      {"dependents start past record 1", with(v, 6, 2), raf},
      {"dependents run backwards", with(v, 10, 4), raf},
      {"a dependent named twice", v, with(raf, 4, 20)},
      {"a station that is a dependent", with(v, 8, 21), raf},
      {"all 0xFF", std::string(v.size(), '\xff'), std::string(raf.size(), '\xff')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    station.write("W.V", c.v);
    station.write("W.RAF", c.raf);
    EXPECT_EQ(errorOf([] { loadReportingIndex(); }), kBadRecordNumber);
  }
  // The untouched pair loads, so the errors above come from the damage and not from the setup.
  station.write("W.V", v);
  station.write("W.RAF", raf);
  EXPECT_EQ(errorOf([] { loadReportingIndex(); }), 0);
}

}  // namespace
}  // namespace wd
