/*
 * Round trips through the real files: entries are built from the item helpers, written by the
 * airway writer, then loaded and split again. The damage tests overwrite single files after that
 * write, so one fault at a time reaches the reader. Loading is tried both record by record and
 * from files read whole, since the two paths fetch pointers and COMBO pieces differently but must
 * give the same tokens and errors.
 */
#include "navdb/airway_reader.h"

#include <gtest/gtest.h>

#include <array>

#include "common/numbers.h"

#include "common/errors.h"
#include "common/station_path.h"
#include "navdb/airway_stream.h"
#include "navdb/airway_writer.h"
#include "navdb/navdb_test_fixture.h"

namespace wd {
namespace {

using AirwayReaderTest = StationTest;

// Place 0 is unused and t is the last token made, not one past it, hence the + 1 at both ends.
std::vector<std::string> tokensOf(const AirwayTokens& t) {
  return {t.place.begin() + 1, t.place.begin() + t.t + 1};
}

// Writes a database whose single Victor airway is V1, so the given stream is entry 1 and its COMBO
// pieces are numbered from 1.
void writeOne(const std::string& entry, std::vector<std::string> combos = {}) {
  AirwayDatabase db;
  db.keys.victor = {{"V1", false}};
  db.entries = {entry};
  db.combos = std::move(combos);
  writeAirwayDatabase(db);
}

TEST_F(AirwayReaderTest, ItemsSplitIntoTheirTokens) {
  // One item of each kind, in an order that puts the COMBO reference between two intersections. A
  // leg becomes miles x 1000 + course, so 12 and 273 read back as 12273. Radial 90 is padded to
  // 090 and followed by its navaid, while radial 0 leaves the bare name.
  std::string entry = navaidItem("JOT") + legItem(12, 273, "---") + segmentItem(45) +
                      intersectionItem("ANVIL", 90, "JOT") + comboItem(1) + intersectionItem("BUBBA", 0, "") +
                      crossoverItem() + navaidItem("OB") + "?";
  writeOne(entry, {legItem(999, 360, "abc") + navaidItem("IOW")});
  // An entry spans records: 18 bytes each, blank-padded at its end.
  EXPECT_EQ(station.read("VICTORX.RAF").size() % kAirwayRecordLength, 0u);
  AirwayTokens t(100);
  Split s = splitStream(loadEntry("VICTORX.", kAirwayRecordLength, 1), t);
  EXPECT_EQ(s.result, SplitResult::kDone);
  EXPECT_EQ(s.combos, 1);
  // The shared piece fills its 12-byte record: no padding between its
  // tokens and the rest of the entry.
  const std::vector<std::string> want{"$JOT", ">12273---", "]45", "<ANVIL090JOT", ">999360abc",
                                      "$IOW", "<BUBBA", "'\xfb", "$OB"};
  EXPECT_EQ(tokensOf(t), want);
  // The same from the files read whole.
  AirwayTokens w(100);
  // The split holds views into these files while it walks a piece, so they must stay alive until
  // it returns.
  EntryFiles combos = readEntryFiles("COMBO.", kComboRecordLength);
  EXPECT_EQ(splitStream(loadEntry(readEntryFiles("VICTORX.", kAirwayRecordLength), 1), w, &combos).combos, 1);
  EXPECT_EQ(tokensOf(w), want);
}

TEST_F(AirwayReaderTest, AFullTokenListStopsTheSplit) {
  std::string entry;
  for (int i = 0; i < 20; ++i) entry += navaidItem("JOT") + legItem(1, 1, "---");
  writeOne(entry + "?");
  // Ten places hold tokens 1 to 9, as place 0 is unused. The stream would make 40, so the split
  // stops when it needs the tenth.
  AirwayTokens t(10);
  EXPECT_EQ(splitStream(loadEntry("VICTORX.", kAirwayRecordLength, 1), t).result, SplitResult::kTooLarge);
}

TEST_F(AirwayReaderTest, AnEntryWithoutRecordsIsEmpty) {
  AirwayDatabase db;
  db.keys.victor = {{"V1", false}};
  db.entries = {"?"};
  writeAirwayDatabase(db);
  // Equal pointers mean no records. The reader returns an empty stream before it compares the
  // pointers with the data, so the record still present in VICTORX.RAF does not matter.
  station.write("VICTORX.V", pointerRecord(1) + pointerRecord(1));
  EXPECT_EQ(loadEntry("VICTORX.", kAirwayRecordLength, 1), "");
  EXPECT_EQ(loadEntry(readEntryFiles("VICTORX.", kAirwayRecordLength), 1), "");
}

TEST_F(AirwayReaderTest, DamagedFilesAreFileErrors) {
  // One way to damage the files. An entry that ends in "?" goes through the writer; one that does
  // not is put into the files by hand. The replacement strings then overwrite whole files, which
  // allows pointers and data to disagree: pointers 1 and 40 claim 39 records where the data has
  // one.
  struct Case {
    const char* what;
    std::string entry;
    std::vector<std::string> combos;
    std::string pointers;  // replaces VICTORX.V when not empty
    std::string comboPointers = {};  // replaces COMBO.V when not empty
    std::string data = {};           // replaces VICTORX.RAF when not empty
    std::string comboData = {};      // replaces COMBO.RAF when not empty
  } cases[] = {
      {"a stream without its end", navaidItem("JOT") + legItem(1, 1, "---"), {}, ""},
      {"an item cut short", navaidItem("JOT") + ">\x01", {}, ""},
      {"a shared piece out of range", navaidItem("JOT") + comboItem(2) + "?", {navaidItem("IOW")}, ""},
      {"a shared piece below 1", navaidItem("JOT") + comboItem(0) + "?", {navaidItem("IOW")}, ""},
      {"shared pieces that only reference themselves", navaidItem("JOT") + comboItem(1) + "?", {comboItem(1)}, ""},
      {"a pointer past the file", navaidItem("JOT") + "?", {}, pointerRecord(1) + pointerRecord(40)},
      {"a pointer record missing", navaidItem("JOT") + "?", {}, pointerRecord(1)},
      // What the writer never writes, though every byte is in its place.
      {"a pointer's byte 0 above 99", navaidItem("JOT") + "?", {}, std::string("\x65\x2c", 2) + pointerRecord(2)},
      {"the first entry not at the first record", navaidItem("JOT") + "?", {}, pointerRecord(2) + pointerRecord(3), {},
       std::string(18, ' ') + padRight(navaidItem("JOT") + "?", 18)},
      {"records past the last pointer", navaidItem("JOT") + "?", {}, "", {}, padRight(navaidItem("JOT") + "?", 36)},
      {"a whole record after the end", navaidItem("JOT") + "?", {}, pointerRecord(1) + pointerRecord(3), {},
       padRight(navaidItem("JOT") + "?", 36)},
      {"data after the end", navaidItem("JOT") + "?" + navaidItem("IOW") + "?", {}, ""},
      {"a navaid identifier run into other bytes", "$JOTX?", {}, ""},
      {"a radial of more than 3 digits", intersectionItem("ANVIL", 1000, "JOT") + "?", {}, ""},
      {"a radial below 0", intersectionItem("ANVIL", -5, "JOT") + "?", {}, ""},
      {"a leg below 0", navaidItem("JOT") + legItem(0, -1, "---") + navaidItem("IOW") + "?", {}, ""},
      {"a leg that is not whole", navaidItem("JOT") + ">" + [] {
         // Built by hand to get a fraction: the stored value less its bias of 60 is 0.5, which is
         // not a whole leg number.
         std::array<uint8_t, 4> m = floatToMbf(60.5f);
         return std::string(m.begin(), m.end());
       }() + "---" + navaidItem("IOW") + "?", {}, ""},
      {"shared pointers out of order", navaidItem("JOT") + comboItem(1) + "?", {legItem(1, 1, "---") + navaidItem("IOW")},
       "", pointerRecord(2) + pointerRecord(1)},
      {"a shared piece without records", navaidItem("JOT") + comboItem(1) + "?",
       {legItem(1, 1, "---") + navaidItem("IOW")}, "", pointerRecord(1) + pointerRecord(1) + pointerRecord(2)},
      {"a shared piece not starting with a leg", navaidItem("JOT") + comboItem(1) + legItem(1, 1, "---") + "?",
       {navaidItem("IOW") + legItem(1, 1, "---")}, ""},
      {"a shared piece not ending with a fix", navaidItem("JOT") + comboItem(1) + navaidItem("IOW") + "?",
       {legItem(1, 1, "---") + segmentItem(3)}, ""},
      {"a shared piece cut inside an item", navaidItem("JOT") + comboItem(1) + "?",
       {legItem(1, 1, "---") + segmentItem(1) + "<A"}, ""},
      {"a blank inside a shared piece", navaidItem("JOT") + comboItem(1) + "?",
       {legItem(1, 1, "---") + " " + navaidItem("IOW")}, ""},
      {"a whole record of padding after a shared piece", navaidItem("JOT") + comboItem(1) + "?",
       {legItem(1, 1, "---") + navaidItem("IOW")}, "", pointerRecord(1) + pointerRecord(3), {},
       legItem(1, 1, "---") + navaidItem("IOW") + std::string(12, ' ')},
      {"an end mark inside a shared piece", navaidItem("JOT") + comboItem(1) + navaidItem("OB") + "?",
       {legItem(1, 1, "---") + navaidItem("IOW") + "?"}, ""},
      {"a shared piece referencing another", navaidItem("JOT") + comboItem(1) + "?",
       {legItem(1, 1, "---") + comboItem(2), legItem(1, 1, "---") + navaidItem("IOW")}, ""},
  };
  for (const Case& c : cases) {
    AirwayDatabase db;
    db.keys.victor = {{"V1", false}};
    // The added end mark lets the writer accept the entry and create the full set of files; the
    // raw stream replaces this one below.
    db.entries = {c.entry.back() == '?' ? c.entry : c.entry + std::string(1, '?')};
    db.combos = c.combos;
    writeAirwayDatabase(db);
    // Streams the writer would refuse go in by hand.
    if (c.entry.back() != '?') {
      std::string raw = c.entry;
      // Rounds up to whole records and adds at least one blank: 12 bytes become 18. The end
      // pointer below is then 1 + 18 / 18 = 2, so the pointers are sound and only the stream is at
      // fault.
      raw.resize((raw.size() / kAirwayRecordLength + 1) * kAirwayRecordLength, ' ');
      station.write("VICTORX.RAF", raw);
      station.write("VICTORX.V", pointerRecord(1) + pointerRecord(1 + static_cast<long>(raw.size()) / kAirwayRecordLength));
    }
    // These come last, so that they replace what the writer or the raw stream left behind.
    if (!c.pointers.empty()) station.write("VICTORX.V", c.pointers);
    if (!c.comboPointers.empty()) station.write("COMBO.V", c.comboPointers);
    if (!c.data.empty()) station.write("VICTORX.RAF", c.data);
    if (!c.comboData.empty()) station.write("COMBO.RAF", c.comboData);
    // Loading and splitting share one lambda because the damage shows at different stages: bad
    // pointers fail in loadEntry, bad items in splitStream, and COMBO faults when the reference is
    // followed. A piece that references itself is refused for not starting with a leg, so the
    // insertion cannot loop.
    int error = errorOf([] {
      AirwayTokens t(100);
      splitStream(loadEntry("VICTORX.", kAirwayRecordLength, 1), t);
    });
    EXPECT_EQ(error, kBadRecordNumber) << c.what;
    // The same damage through the files read whole, where pointers and pieces are cut from strings
    // in memory instead of being read as records.
    int whole = errorOf([] {
      AirwayTokens t(100);
      EntryFiles combos = readEntryFiles("COMBO.", kComboRecordLength);
      splitStream(loadEntry(readEntryFiles("VICTORX.", kAirwayRecordLength), 1), t, &combos);
    });
    EXPECT_EQ(whole, kBadRecordNumber) << c.what << ", the files read whole";
  }
}

TEST(AirwayStream, PointersAndTheirRange) {
  // The stored number is split into decimal halves: 4501 gives 01 in byte 0 and 45 in byte 1.
  EXPECT_EQ(pointerRecord(1), std::string("\x01\x2d", 2));  // 4501
  EXPECT_EQ(pointerValue(pointerRecord(21099)), 21099);
  EXPECT_EQ(pointerValue(pointerRecord(1234)), 1234);
  // Record 21099 is stored as 25599, that is 99 and 255. The next would need 256 in byte 1, which
  // a byte cannot hold.
  EXPECT_THROW(pointerRecord(21100), std::out_of_range);
  // Records count from 1, so 0 is refused as well.
  EXPECT_THROW(pointerRecord(0), std::out_of_range);
}

}  // namespace
}  // namespace wd
