/*
 * Checks the winds table against the bytes in its file: alignment, gaps, short and zero-filled
 * records, slots that are no wind, damaged tables, copies and the scrub. Tests write through
 * WindsStore and look at the raw file, or lay down raw bytes and read them through the store. The
 * last one covers the rewriting of a capture file.
 */
#include "winds/winds_store.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/station_path.h"
#include "winds/capture_files.h"

namespace wd {
namespace {

class WindsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { setStationDir(station.dir()); }
  // Record n begins at byte (n - 1) * 108, twelve slots of nine bytes: record 3 at 216.
  std::string record(int n) { return station.read("WINDSALO").substr(static_cast<size_t>(n - 1) * 108, 108); }
  TestStation station;
};

TEST_F(WindsStoreTest, WritesFieldsRightAlignedAndReadsThemBack) {
  WindsStore store;
  store.open();
  WindsRecord r(12);
  r[1] = {"290", "15", "+05"};
  r[7] = {"10", "115", "-45"};
  store.writeRecord(3, r);
  store.close();

  std::string bytes = record(3);
  EXPECT_EQ(bytes.substr(9, 9), "290 15+05");
  // Slot 8 starts at 7 * 9 = 63, and "10" gets its blank in front.
  EXPECT_EQ(bytes.substr(63, 9), " 10115-45");
  EXPECT_EQ(bytes.substr(0, 9), std::string(9, ' '));

  store.open();
  WindsRecord back = store.readRecord(3);
  EXPECT_EQ(back[1].speed, " 15");
  EXPECT_EQ(back[7].direction, " 10");
  EXPECT_EQ(back[11].temperature, "   ");
}

TEST_F(WindsStoreTest, WritingPastTheEndLeavesBlankRecordsBefore) {
  WindsStore store;
  store.open();
  store.writeHeader("20", "10", 'D');
  store.writeRecord(4, WindsRecord(12, {"290", "15", "+05"}));
  // Records 5 and 6 do not exist yet and are filled with blanks, as were 2 and 3 before record 4.
  store.copyRecord(4, 7);
  store.close();
  std::string all = station.read("WINDSALO");
  ASSERT_EQ(all.size(), 7u * 108);
  EXPECT_EQ(all.substr(108, 2 * 108), std::string(2 * 108, ' '));
  EXPECT_EQ(all.substr(4 * 108, 2 * 108), std::string(2 * 108, ' '));
  EXPECT_EQ(all.substr(6 * 108, 9), "290 15+05");
}

TEST_F(WindsStoreTest, RecordsTheFileDoesNotHoldReadAsBlanks) {
  station.write("WINDSALO", std::string(108, 'x') + "290");  // record 2 cut short
  WindsStore store;
  store.open();
  // Slot 1 is handed on undecoded, so the three bytes that exist come through; in a later slot a
  // direction alone would read as blanks.
  EXPECT_EQ(store.readRecord(2)[0].direction, "290");
  EXPECT_EQ(store.readRecord(2)[0].speed, "   ");
  EXPECT_EQ(store.readRecord(40)[5].direction, "   ");
  EXPECT_THROW(store.readRecord(0), RuntimeError);
}

// A hole of zero bytes, as a writer that seeks past the end leaves it: the
// navaid has no winds, for the shell's reads as for the planner's.
TEST_F(WindsStoreTest, ZeroBytesReadAsNoWinds) {
  // The wind in record 3 keeps the table from counting as damaged.
  std::string level2 = std::string(9, ' ') + "290 15+05" + std::string(90, ' ');
  station.write("WINDSALO", "20 09 V" + std::string(101, ' ') + std::string(108, '\0') + level2);
  WindsStore store;
  store.open();
  for (const WindsRecord& r : {store.readRecord(2), store.readAll().at(1)}) {
    ASSERT_EQ(r.size(), 12u);
    for (const WindsSlot& slot : r) {
      EXPECT_EQ(slot.direction, "   ");
      EXPECT_EQ(slot.speed, "   ");
      EXPECT_EQ(slot.temperature, "   ");
    }
  }
  EXPECT_EQ(store.readRecord(3)[1].direction, "290");
  // Copied, the hole becomes blanks.
  store.copyRecord(2, 4);
  store.close();
  EXPECT_EQ(record(4), std::string(108, ' '));
}

// The forms that pass include a direction of 400, a speed of 105 and a missing temperature.
// Refused are a blank inside a number, a missing direction or speed, a temperature without its
// sign or a digit, and ten bytes.
TEST(WindsSlot, OnlyWhatTheWriterStoresIsAWind) {
  struct Case {
    const char* nine;
    bool wind;
  } cases[] = {
      {"290 15+05", true},  {" 10115-45", true},  {"000000+08", true},  {"  0105-50", true},
      {"360 99   ", true},  {"230 25-05", true},  {"         ", false}, {"400 15+05", true},
      {"2 0 15+05", false}, {"290 1 +05", false}, {"290 15+5 ", false}, {"290 15 05", false},
      {"290   +05", false}, {"      +05", false}, {"29A 15+05", false}, {"290 15-4A", false},
      {"\xff\xff\xff\xff\xff\xff\xff\xff\xff", false},           {"290 15+05x", false},
  };
  for (const Case& c : cases) EXPECT_EQ(slotHoldsWind(c.nine), c.wind) << c.nine;
}

// 0xFF bytes were once flown as calm air and printed as a temperature.
TEST_F(WindsStoreTest, ASlotThatIsNoWindReadsAsBlanks) {
  // Slot 2 is a wind; slots 3 to 5 hold 0xFF bytes, a letter and an inner blank in the direction,
  // and are to read as blanks in full, even where speed and temperature are well formed.
  std::string rec2 = std::string(9, ' ') + "290 15+05" + std::string(9, '\xff') + "2x0 15+05" + "3 0 15+05" +
                     std::string(63, ' ');
  station.write("WINDSALO", "14 09 V  " + std::string(99, ' ') + rec2);
  WindsStore store;
  store.open();
  WindsRecord r = store.readRecord(2);
  EXPECT_EQ(r[1].direction, "290");
  EXPECT_EQ(r[1].temperature, "+05");
  for (size_t slot : {2u, 3u, 4u}) {
    EXPECT_EQ(r[slot].direction, "   ") << slot;
    EXPECT_EQ(r[slot].speed, "   ") << slot;
    EXPECT_EQ(r[slot].temperature, "   ") << slot;
  }
  EXPECT_EQ(store.readAll()[1][2].temperature, "   ");
}

// In the last case record 2 is all 0xFF and the one wind is slot 2 of record 3, which is enough to
// make the table readable.
TEST_F(WindsStoreTest, ATableWithoutOneWindIsDamaged) {
  const std::string header = "14 09 V  " + std::string(99, ' ');
  struct Case {
    const char* what;
    std::string bytes;
    bool damaged;
  } cases[] = {
      {"all 0xFF", std::string(5 * 108, '\xff'), true},
      {"stations of 0xFF", header + std::string(4 * 108, '\xff'), true},
      {"letters", header + std::string(4 * 108, 'A'), true},
      {"scrubbed", header + std::string(4 * 108, ' '), false},
      {"header only", header, false},
      {"one wind among 0xFF", header + std::string(108 + 9, '\xff') + "290 15+05" + std::string(90, '\xff'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    station.write("WINDSALO", c.bytes);
    WindsStore store;
    store.open();
    EXPECT_EQ(errorOf([&] { store.readRecord(3); }), c.damaged ? kBadRecordNumber : 0);
    // The verdict was reached in the readRecord above, so this shows that readAll honours it.
    EXPECT_EQ(errorOf([&] { store.readAll(); }), c.damaged ? kBadRecordNumber : 0);
    EXPECT_EQ(errorOf([&] { store.readRecord(1); }), 0);  // the shell scrubs on a bad header
  }
  // A scrub makes the table sound again.
  station.write("WINDSALO", std::string(5 * 108, '\xff'));
  WindsStore store;
  store.open();
  EXPECT_EQ(errorOf([&] { store.readRecord(3); }), kBadRecordNumber);
  // blankAll forgets the damaged verdict, and 3 navaids make ten blocks, so records 1 to 100 are
  // blank but for the header and the new check finds nothing to refuse.
  store.blankAll(3, "14", "09");
  EXPECT_EQ(errorOf([&] { store.readRecord(3); }), 0);
}

TEST_F(WindsStoreTest, HeaderIsLeftAlignedAndCopyTakesTheWholeRecord) {
  WindsStore store;
  store.open();
  store.writeHeader("14", "09", 'V');
  WindsRecord r(12);
  for (auto& slot : r) slot = {"230", "115", "-45"};
  store.writeRecord(5, r);
  store.copyRecord(5, 9);
  // Comes after the copy to 9, which therefore still holds the winds while record 5 is blanked.
  store.copyRecord(30, 5);  // past the end: a navaid with no winds
  store.close();
  EXPECT_EQ(record(1), "14 09 V  " + std::string(99, ' '));
  std::string full;
  for (int i = 0; i < 12; ++i) full += "230115-45";
  EXPECT_EQ(record(9), full);
  EXPECT_EQ(record(5), std::string(108, ' '));
}

TEST_F(WindsStoreTest, ScrubBlanksWholeBlocksAndKeepsWhatLiesBeyond) {
  // 25 navaids: 25 / 10 + 10 = 12.5, rounded to the even 12 blocks.
  EXPECT_EQ(scrubBlocks(25), 12);
  // 13.5 goes to the even 14, up this time where 12.5 went down.
  EXPECT_EQ(scrubBlocks(35), 14);
  EXPECT_EQ(scrubBlocks(0), 10);
  station.write("WINDSALO", std::string(130 * 108, '7'));
  WindsStore store;
  store.open();
  store.blankAll(25, "20", "01");
  store.close();
  std::string all = station.read("WINDSALO");
  ASSERT_EQ(all.size(), 130u * 108);
  EXPECT_EQ(all.substr(0, 9), "20 01 S  ");
  EXPECT_EQ(all.find_first_not_of(' ', 9), 120u * 108) << "blank up to the end of block 12";
  EXPECT_EQ(all.substr(120 * 108), std::string(10 * 108, '7'));
}

TEST_F(WindsStoreTest, ScrubOfAnEmptyTableCreatesIt) {
  WindsStore store;
  store.open();
  // -200 / 10 + 10 = -10, so the loop from block 2 never runs and the file ends up as one block of
  // 10 * 108 = 1080 bytes.
  store.blankAll(-200, "03", "18");  // a corrupt count blanks block 1 alone
  store.close();
  EXPECT_EQ(station.read("WINDSALO"), "03 18 S" + std::string(1080 - 7, ' '));
}

TEST_F(WindsStoreTest, CaptureRewrittenAsScrubbed) {
  station.write("FBOW1.DAT", "old capture\r\n");
  // The old text is replaced whole, and the date and times go in as passed, with the leading blank
  // of " 6:00:03z".
  rewriteCaptureScrubbed(kWindsCapture, "12-20-2026", "01:00:03", " 6:00:03z");
  std::string rule(79, '-');
  EXPECT_EQ(station.read("FBOW1.DAT"),
            "\r\n" + rule + "\r\nScrubbed: 12-20-2026 / 01:00:03 lcl /  6:00:03z\r\n" + rule + "\r\n");
}

}  // namespace
}  // namespace wd
