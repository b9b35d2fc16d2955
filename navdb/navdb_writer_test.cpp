/*
 * Writes navaid, airport and airway key files into the fixture's station and reads them back
 * through the program's own readers, which holds writer and reader to one layout. The round trips
 * compare what was read with what was handed in, allowing for the blanks that short text gains in
 * a fixed-width field. The rejection test hands over bad values, expects NavdbWriteError, and then
 * looks in the same station to see that no file has appeared.
 */
#include "navdb/navdb_writer.h"

#include <functional>

#include "common/errors.h"
#include "common/numbers.h"
#include "navdb/airport.h"
#include "navdb/airway_keys.h"
#include "navdb/navaid_list.h"
#include "navdb/navdb_paths.h"
#include "navdb/navdb_test_fixture.h"

namespace wd {
namespace {

using WriterTest = StationTest;

// The first argument is the record read back, the second the one written. Order matters: only the
// written side is padded, so that a short FSS or comm text matches the blank-filled text that
// comes out of the file.
void expectSame(const NavaidRecord& a, const NavaidRecord& b) {
  EXPECT_EQ(a.fss, padRight(b.fss, 3));
  EXPECT_EQ(a.freqCode, b.freqCode);
  EXPECT_EQ(a.dmeChannel, b.dmeChannel);
  EXPECT_EQ(a.comm, padRight(b.comm, 3));
  EXPECT_EQ(a.freqDigit, b.freqDigit);
  EXPECT_EQ(std::vector({a.latDeg, a.latMin, a.latSec, a.lonDeg, a.lonMin, a.lonSec}),
            std::vector({b.latDeg, b.latMin, b.latSec, b.lonDeg, b.lonMin, b.lonSec}));
}

// Only the name is padded, to 10: "DENVER" comes back with four blanks behind it. The state is
// compared as given, so an entry used here needs a state that already fills its field.
void expectSame(const StationRecord& a, const StationRecord& b) {
  EXPECT_EQ(a.state, b.state);
  EXPECT_EQ(a.elevation, b.elevation);
  EXPECT_EQ(a.variation, b.variation);
  EXPECT_EQ(a.variationSide, b.variationSide);
  EXPECT_EQ(a.name, padRight(b.name, 10));
  EXPECT_EQ(a.marker, b.marker);
}

TEST_F(WriterTest, NavaidDatabaseReadsBackForEveryLayout) {
  struct Layout {
    float scale;
    int offset;
  };
  // The navaid and station records shift by different amounts. With scale 1.5 and offset 2, navaid
  // 1 is OMNI.RAF record 1 + 2 = 3 but OMNI.MAG record 1 + 3 = 4, so using one offset for both
  // files would show up here. Each pass writes over the files of the pass before.
  for (Layout layout : {Layout{1, 1}, Layout{1.5f, 2}, Layout{0.5f, 3}, Layout{1, 0}}) {
    SCOPED_TRACE(std::to_string(layout.scale) + "," + std::to_string(layout.offset));
    NavaidDatabase db;
    db.scale = layout.scale;
    db.offset = layout.offset;
    // The identifiers must stay in ascending order or the writer refuses the list. DEN is given
    // its own coordinates, so a lookup that lands one record off does not pass unnoticed.
    db.navaids = {navaid("AB"), navaid("DEN", 39, 48, 45, 104, 39, 38), navaid("ORD"), navaid("ZZV")};
    db.navaids[1].navaid.freqCode = 0;
    // The highest channel accepted; the rejection test below shows 1000 refused.
    db.navaids[1].navaid.dmeChannel = 999;
    db.navaids[1].navaid.comm = "  e";
    db.navaids[1].station.elevation = -999;
    db.navaids[1].station.variationSide = 'E';
    db.navaids[1].station.name = "DENVER";
    // Likewise the largest variation, as 100 is refused.
    db.navaids[2].station.variation = 99;
    if (layout.offset == 0) {
      // OMNI.MAG record 1 is its header, so navaid 1 cannot sit there.
      EXPECT_THROW(writeNavaidDatabase(db), NavdbWriteError);
      continue;
    }
    writeNavaidDatabase(db);

    NavaidList list = readNavaidList();
    EXPECT_EQ(list.count, 4);
    EXPECT_EQ(list.offset, layout.offset);
    EXPECT_FLOAT_EQ(list.scale, layout.scale);
    ASSERT_EQ(list.lastLine(), 4);
    for (const NavaidEntry& e : db.navaids) {
      NavaidFind find = findNavaid(list, e.ident);
      ASSERT_TRUE(find.found) << e.ident;
      NavaidData d = readNavaid(list, find);
      expectSame(d.navaid, e.navaid);
      expectSame(d.station, e.station);
    }
  }
}

TEST_F(WriterTest, EachNavaidFileAloneReadsBack) {
  writeNavaidList({"ABC", "ORD"});
  writeNavaidRecords({navaid("ABC").navaid, navaid("ORD").navaid});
  writeStationRecords({navaid("ABC").station, navaid("ORD").station});
  NavaidList list = readNavaidList();
  EXPECT_EQ(readNavaidCount(), 2);
  // ORD is navaid 2, so with the default offset of 1 its data are record 3 in both record files.
  // The three files were written by separate calls, which agree only because their defaults do.
  NavaidData d = readNavaid(list, findNavaid(list, "ORD"));
  EXPECT_EQ(d.navaidText, "ORD1365ORD 8441591508754171dT");
}

TEST_F(WriterTest, AirportsReadBack) {
  AirportRecord ord{41, 58, 43, 87, 54, 17, 668, "IL", "CHICAGO O'HARE INTL"};
  // A name of 26 characters is the longest the field takes; 27 is among the rejected cases.
  AirportRecord den{39, 51, 42, 104, 40, 23, 5434, "CO", std::string(26, 'D')};
  // The airports are not in alphabetical order. The index expected below is the place in this
  // list: 1 for KORD, 2 for DEN.
  writeAirportDatabase({{"KORD", ord}, {"DEN", den}});
  for (auto [id, want, k] : {std::tuple{"KORD", ord, 1}, std::tuple{"DEN", den, 2}}) {
    AirportFind f = findAirport(id);
    ASSERT_EQ(f.index, k) << id;
    EXPECT_EQ(f.record.latDeg, want.latDeg);
    EXPECT_EQ(f.record.latSec, want.latSec);
    EXPECT_EQ(f.record.lonDeg, want.lonDeg);
    EXPECT_EQ(f.record.lonSec, want.lonSec);
    EXPECT_EQ(f.record.elevation, want.elevation);
    EXPECT_EQ(f.record.state, want.state);
    // The name is trimmed because a short one is read back with trailing blanks.
    EXPECT_EQ(trimRight(f.record.name), want.name);
  }
}

TEST_F(WriterTest, AirwayKeysReadBack) {
  AirwayKeyFile file;
  file.keyOffset = 66;
  // V1 beside V100 shows that a key must match whole, not by its beginning. V4W takes two entries,
  // and the first must carry the flag: a name repeated without it is refused as listed twice.
  file.victor = {{"V1"}, {"V100"}, {"V4W", true}, {"V4W"}, {"V999"}};
  file.jet = {{"J146"}, {"J60"}};
  writeAirwayKeyList(file);
  AirwayKeyList list = readAirwayKeyList();
  EXPECT_EQ(list.keyOffset, 66);
  // Five Victor entries put the two Jet entries at 6 and 7. The file ends with 66 + 5 = 71, the
  // key offset plus the number of Victor entries.
  EXPECT_EQ(list.victorLast, 5);
  EXPECT_EQ(list.jetLast, 7);
  EXPECT_EQ(findAirwayEntry(list, "V1"), 1);
  EXPECT_EQ(findAirwayEntry(list, "V100"), 2);
  EXPECT_EQ(findAirwayEntry(list, "V4W"), 3);
  EXPECT_TRUE(list.continues(3));
  // Starting at entry 4 passes over the first V4W entry, which is how the second part of a
  // continued airway is reached.
  EXPECT_EQ(findAirwayEntry(list, "V4W", 4), 4);
  EXPECT_FALSE(list.continues(4));
  EXPECT_EQ(findAirwayEntry(list, "V999"), 5);
  EXPECT_EQ(findAirwayEntry(list, "J146"), 6);
  EXPECT_EQ(findAirwayEntry(list, "J60"), 7);
  EXPECT_EQ(findAirwayEntry(list, "V60"), 0);  // a Jet key is not searched for a Victor name
}

TEST_F(WriterTest, RejectsWhatAFieldCannotHoldAndWritesNothing) {
  // Builds a valid two-navaid database and applies one change to its second navaid, so a rejection
  // comes down to the changed field. As that navaid is last, a writer that checked while writing
  // would already have dealt with the first.
  auto db = [](std::function<void(NavaidEntry&)> change) {
    NavaidDatabase d;
    d.navaids = {navaid("ABC"), navaid("ORD")};
    change(d.navaids[1]);
    return d;
  };
  struct Case {
    const char* what;
    std::function<void()> write;
  };
  // Most limits are tried just past their edge. For latitude, 90 degrees alone is within range,
  // but 90 degrees and 1 second is not, so the parts have to be judged together. The airway cases
  // fill AirwayKeyFile in field order: key offset, Victor entries, Jet entries.
  const Case cases[] = {
      {"identifier longer than 3", [&] { writeNavaidDatabase(db([](NavaidEntry& e) { e.ident = "ORDX"; })); }},
      {"empty identifier", [&] { writeNavaidList({"ABC", ""}); }},
      {"identifier with a blank", [&] { writeNavaidList({"A C"}); }},
      {"identifier with a comma", [&] { writeNavaidList({"A,C"}); }},
      {"unsorted identifiers", [&] { writeNavaidList({"ORD", "ABC"}); }},
      {"duplicate identifiers", [&] { writeNavaidList({"ABC", "ABC"}); }},
      {"latitude byte above 90", [&] { writeNavaidDatabase(db([](NavaidEntry& e) { e.navaid.latDeg = 91; })); }},
      {"latitude past 90", [&] { writeNavaidDatabase(db([](NavaidEntry& e) { e.navaid.latDeg = 90, e.navaid.latSec = 1; })); }},
      {"longitude above 180", [&] { writeNavaidDatabase(db([](NavaidEntry& e) { e.navaid.lonDeg = 181; })); }},
      {"minutes 60", [&] { writeNavaidDatabase(db([](NavaidEntry& e) { e.navaid.lonMin = 60; })); }},
      {"frequency code 256", [&] { writeNavaidDatabase(db([](NavaidEntry& e) { e.navaid.freqCode = 256; })); }},
      {"frequency code -1", [&] { writeNavaidDatabase(db([](NavaidEntry& e) { e.navaid.freqCode = -1; })); }},
      {"frequency digit", [&] { writeNavaidDatabase(db([](NavaidEntry& e) { e.navaid.freqDigit = 'x'; })); }},
      {"DME channel 1000", [&] { writeNavaidDatabase(db([](NavaidEntry& e) { e.navaid.dmeChannel = 1000; })); }},
      {"FSS of 4", [&] { writeNavaidDatabase(db([](NavaidEntry& e) { e.navaid.fss = "ABCD"; })); }},
      {"unknown comm code", [&] { writeNavaidDatabase(db([](NavaidEntry& e) { e.navaid.comm = "1Z "; })); }},
      {"four comm codes", [&] { writeNavaidDatabase(db([](NavaidEntry& e) { e.navaid.comm = "1234"; })); }},
      {"state of 3", [&] { writeNavaidDatabase(db([](NavaidEntry& e) { e.station.state = "ILL"; })); }},
      {"name of 11", [&] { writeNavaidDatabase(db([](NavaidEntry& e) { e.station.name = "ABCDEFGHIJK"; })); }},
      {"name with a control byte", [&] { writeNavaidDatabase(db([](NavaidEntry& e) { e.station.name = "A\nB"; })); }},
      {"variation 100", [&] { writeNavaidDatabase(db([](NavaidEntry& e) { e.station.variation = 100; })); }},
      {"variation side", [&] { writeNavaidDatabase(db([](NavaidEntry& e) { e.station.variationSide = 'N'; })); }},
      {"elevation 10000", [&] { writeNavaidDatabase(db([](NavaidEntry& e) { e.station.elevation = 10000; })); }},
      {"scale times offset below 1", [&] { writeStationRecords({}, 0); }},
      {"airport identifier of 5", [&] { writeAirportDatabase({{"KORDX", {}}}); }},
      {"airport listed twice", [&] { writeAirportDatabase({{"ORD", {}}, {"ORD", {}}}); }},
      {"airport latitude 91", [&] { writeAirportDatabase({{"ORD", {91, 0, 0, 87, 0, 0, 0, "", ""}}}); }},
      {"airport name of 27", [&] { writeAirportDatabase({{"ORD", {41, 0, 0, 87, 0, 0, 0, "IL", std::string(27, 'A')}}}); }},
      {"airport elevation", [&] { writeAirportDatabase({{"ORD", {41, 0, 0, 87, 0, 0, 40000, "IL", ""}}}); }},
      {"airway name", [&] { writeAirwayKeyList({66, {{"V"}}, {}}); }},
      {"airway 1000", [&] { writeAirwayKeyList({66, {{"V1000"}}, {}}); }},
      {"airway with trailing text", [&] { writeAirwayKeyList({66, {{"V12XY"}}, {}}); }},
      {"jet in the Victor range", [&] { writeAirwayKeyList({66, {{"J12"}}, {}}); }},
      {"victor in the Jet range", [&] { writeAirwayKeyList({66, {}, {{"V12"}}}); }},
      {"airway listed twice", [&] { writeAirwayKeyList({66, {{"V12"}, {"V12"}}, {}}); }},
      {"continuation into another airway", [&] { writeAirwayKeyList({66, {{"V12", true}, {"V13"}}, {}}); }},
      {"continuation into nothing", [&] { writeAirwayKeyList({66, {{"V12", true}}, {}}); }},
      {"key offset", [&] { writeAirwayKeyList({200, {{"V12"}}, {}}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only NavdbWriteError counts as a rejection; another exception type leaves the loop and fails
    // the test. ADD_FAILURE does not stop the run, so an accepted value still lets the remaining
    // cases be tried.
    try {
      c.write();
      ADD_FAILURE() << "accepted";
    } catch (const NavdbWriteError& e) {
      EXPECT_STRNE(e.what(), "");
    }
    // The station is shared by all cases and not emptied between them. A file left by one case
    // therefore fails the later ones too, and the first case reported is the one to look at.
    for (const char* f : {"OMNI/OMNI.V", "OMNI/OMNI.RAF", "OMNI/OMNI.MAG", "AIRPORT/AIRPORT.ID", "VICTORX.###"})
      EXPECT_FALSE(station.exists(f)) << f;
  }
}

TEST_F(WriterTest, MessageNamesTheNavaidAndTheField) {
  NavaidDatabase db;
  db.navaids = {navaid("ORD")};
  // 95 is past the latitude limit of 90. The message has to hold both the identifier and the word
  // "latitude", so whoever builds a large database can find the bad entry.
  db.navaids[0].navaid.latDeg = 95;
  try {
    writeNavaidDatabase(db);
    FAIL();
  } catch (const NavdbWriteError& e) {
    EXPECT_NE(std::string(e.what()).find("ORD"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("latitude"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace wd
