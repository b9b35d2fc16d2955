// Station lines of every bulletin layout against the slots they leave in
// WINDSALO, worked out by hand from the layouts' column tables.
#include "winds/store_station.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/station_path.h"

namespace wd {
namespace {

// Itself a wind as the store accepts it (270, 20, +10). Were it not, readRecord would blank it in
// slots 2 to 12 and the kept slots would no longer match.
const std::string kOld = "270 20+10";  // what every slot held before the line

struct LineCase {
  const char* what;
  BulletinLayout layout;
  const char* line;
  std::array<const char*, 12> slots;  // nullptr: the slot keeps kOld
};

// In the first line "735845" is direction code 73, so 230 degrees at 158 kt, and "515552" is code
// 51, whose 10 degrees are right-aligned as " 10". In the second, "8699" gives (86 - 50) * 10 =
// 360 at 199 kt without a temperature, while "Z231-05" and "3342+X7" fail the digit tests and
// leave their slots alone.
const LineCase kLines[] = {
    {"standard: 3000 ft takes the 6000 ft temperature, 100 kt and more, light and variable",
     BulletinLayout::kStandard,
     "ABQ 2915 3022+05 3126+00 3231-05 3342-17 3450-29 735845 515552 990062",
     {nullptr, "290 15+05", "300 22+05", "310 26+00", "320 31-05", "330 42-17", "340 50-29", "230158-45",
      " 10155-52", "000000-62", nullptr, nullptr}},
    {"standard: blank 3000 ft, no 6000 ft temperature, groups that are no wind",
     BulletinLayout::kStandard,
     "ABQ      2510    4015+00 Z231-05 3342+X7 3450-29 8699   346052 346258",
     {nullptr, nullptr, "250 10   ", nullptr, nullptr, nullptr, "340 50-29", "360199   ", "340 60-52",
      "340 62-58", nullptr, nullptr}},
    {"low only", BulletinLayout::kLowOnly, "BRO 1420 1625+18 1930+12 2035+07 2245-06",
     {nullptr, "140 20+18", "160 25+18", "190 30+12", "200 35+07", "220 45-06", nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr}},
    {"high", BulletinLayout::kHigh, "ABQ 750945 760952",
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "250109-45",
      "260109-52"}},
    {"upper", BulletinLayout::kUpper, "ABQ 3450-29 345845 346052 346258 750961 760966",
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "340 50-29", "340 58-45", "340 60-52",
      "340 62-58", "250109-61", "260109-66"}},
    {"Mexican low", BulletinLayout::kMexicanLow,
     "MTY       2915 3022+05 3126+00 3231-05 3342-17 3450-29 345845",
     {nullptr, "290 15+05", "300 22+05", "310 26+00", "320 31-05", "330 42-17", "340 50-29", "340 58-45",
      nullptr, nullptr, nullptr, nullptr}},
    {"Mexican high", BulletinLayout::kMexicanHigh, "MTY       346052 346258 750961 760966",
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "340 60-52", "340 62-58",
      "250109-61", "260109-66"}},
};

// Each line meets a record full of kOld, so a slot written by mistake shows as clearly as one
// missed.
TEST(StoreStation, LinesOfEveryLayoutIntoTheirSlots) {
  TestStation station;
  setStationDir(station.dir());
  for (const LineCase& c : kLines) {
    SCOPED_TRACE(c.what);
    std::string line = c.line;
    // Stops the test when a hand-typed line has lost or gained a column, since the groups depend
    // on their positions.
    ASSERT_EQ(line.size(), static_cast<size_t>(layoutInfo(c.layout).lineLength));
    std::string before;
    for (int i = 0; i < 12; ++i) before += kOld;
    // The 108 blanks are record 1, so the twelve old slots fill record 2 from byte 108.
    station.write("WINDSALO", std::string(108, ' ') + before);
    WindsStore store;
    store.open();
    LayoutInfo info = layoutInfo(c.layout);
    WindsRecord held = store.readRecord(2);
    EXPECT_TRUE(storeStation(store, 2, held, info.highSlot, info.lowSlot, cutGroups(c.layout, line), false));
    store.close();
    std::string after = station.read("WINDSALO").substr(108);
    // Compares raw bytes of the file and not the decoded record, so the alignment counts too.
    for (size_t slot = 0; slot < 12; ++slot)
      EXPECT_EQ(after.substr(slot * 9, 9), c.slots[slot] ? c.slots[slot] : kOld) << "slot " << slot + 1;
  }
}

// Slot 6 is the highest slot of a low-only line, so its direction (index 5) decides whether a
// later line is dropped.
TEST(StoreStation, FirstLineWinsOnlyWhenAsked) {
  TestStation station;
  setStationDir(station.dir());
  WindsStore store;
  store.open();
  auto first = cutGroups(BulletinLayout::kLowOnly, "BRO 1420 1625+18 1930+12 2035+07 2245-06");
  auto later = cutGroups(BulletinLayout::kLowOnly, "BRO 0510 0615+17 0720+11 0825+06 0930-07");
  WindsRecord held = store.readRecord(3);
  // The empty table gives record 3 as blanks, so the first line is stored even with the flag set.
  EXPECT_TRUE(storeStation(store, 3, held, 6, 2, first, true));
  EXPECT_FALSE(storeStation(store, 3, held, 6, 2, later, true));
  EXPECT_EQ(store.readRecord(3)[5].direction, "220");
  // Without the flag the same later line overwrites slot 6: 220 from "2245-06" becomes 090 from
  // "0930-07", in the file and in held.
  EXPECT_TRUE(storeStation(store, 3, held, 6, 2, later, false));
  EXPECT_EQ(store.readRecord(3)[5].direction, "090");
  EXPECT_EQ(held[5].direction, "090");
}

TEST(BulletinLayout, HeadersInTheirOrderAndTheLengthSwitch) {
  struct Case {
    const char* line;
    BulletinLayout layout;
  } cases[] = {
      {"FT  3000    6000    9000   12000   18000   24000  30000  34000  39000", BulletinLayout::kStandard},
      {"FT   45000  53000", BulletinLayout::kHigh},
      {"3000 6000    9000   12000   18000", BulletinLayout::kLowOnly},
      {"FT    24000  30000  34000  39000  45000  53000", BulletinLayout::kUpper},
      {"LAT. / LON.  3000 6000    9000", BulletinLayout::kMexicanLow},
      {"LAT. / LON.  34000  39000", BulletinLayout::kMexicanHigh},
      {"FT 3000", BulletinLayout::kNone},
      {"ABQ 2915", BulletinLayout::kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(headerLayout(c.line), c.layout) << c.line;

  EXPECT_EQ(headerDisplay(BulletinLayout::kLowOnly, "3000 6000"), "ft  3000 6000");
  EXPECT_EQ(headerDisplay(BulletinLayout::kMexicanHigh, "LAT. / LON.  34000  39000"), "MEXICO    34000  39000");

  // The current layout and the line's length choose the layout together: 40 characters under a
  // standard header mean low only, 69 under a low-only header mean standard. A high header has no
  // such switch at 40, and 68 fits neither length.
  EXPECT_EQ(layoutForLine(BulletinLayout::kStandard, 69), BulletinLayout::kStandard);
  EXPECT_EQ(layoutForLine(BulletinLayout::kStandard, 40), BulletinLayout::kLowOnly);
  EXPECT_EQ(layoutForLine(BulletinLayout::kLowOnly, 69), BulletinLayout::kStandard);
  EXPECT_EQ(layoutForLine(BulletinLayout::kHigh, 40), BulletinLayout::kNone);
  EXPECT_EQ(layoutForLine(BulletinLayout::kStandard, 68), BulletinLayout::kNone);
  EXPECT_EQ(layoutForLine(BulletinLayout::kNone, 69), BulletinLayout::kNone);
}

}  // namespace
}  // namespace wd
