/*
 * Checks the layout of a fix line, when the file is replaced or extended, and that the supplement
 * comes out the same on the plan file and the printer. The tests share one ORD navaid and a
 * started flag that plays the part of the plan's own.
 */
#include "navdb/namedme.h"

#include <gtest/gtest.h>

#include "common/printer.h"
#include "common/text_file.h"
#include "navdb/navaid_list.h"
#include "navdb/navdb_test_fixture.h"
#include "navdb/xsctn_lookup.h"

namespace wd {
namespace {

class NameDmeTest : public StationTest {
 protected:
  void SetUp() override {
    StationTest::SetUp();
    NavaidEntry e = navaid("ORD");
    ord.navaid = e.navaid;
    ord.navaid.freqCode = 132;
    ord.navaid.freqDigit = '0';
    // The text has to be built after the frequency is set, because nameDmeLine reads the frequency
    // from the text and only the channel from the record.
    ord.navaidText = navaidText("ORD", ord.navaid);
  }
  NavaidData ord;
  bool started = false;  // the plan's NAMEDME flag
};

TEST_F(NameDmeTest, LineLayout) {
  // The frequency code 132 and digit 0 print as 113.20; channel right-aligned.
  EXPECT_EQ(nameDmeLine(decodeFixText("DMEAA", "       270ORD25 "), ord), "DMEAA|270|ORD|25 |113.20| 84");
  ord.navaid.freqCode = 0;
  ord.navaid.dmeChannel = 7;
  // Rebuilt for the new code; without this the line would still show 113.20. Code 0 comes out as
  // dashes, while the digit 0 stays.
  ord.navaidText = navaidText("ORD", ord.navaid);
  EXPECT_EQ(nameDmeLine(decodeFixText("-dme-", "       005ORD100"), ord), "-dme-|005|ORD|100|1--.-0|  7");
}

TEST_F(NameDmeTest, FirstFixOfAPlanReplacesTheFileLaterOnesAppend) {
  // A leftover file must neither be listed while the flag is false nor survive the first fix.
  station.write("NAMEDME", "OLD|000|XXX|001|111.11|  1\r\n");
  EXPECT_TRUE(nameDmeSupplement(started).empty());  // the plan has no DME fix yet

  addNameDme(started, decodeFixText("DMEAA", "       270ORD25 "), ord);
  addNameDme(started, decodeFixText("-dme-", "       090ORD010"), ord);
  EXPECT_TRUE(started);
  EXPECT_EQ(station.read("NAMEDME"), "DMEAA|270|ORD|25 |113.20| 84\r\n-dme-|090|ORD|010|113.20| 84\r\n");

  // Clearing the flag is all it takes: the next add drops both earlier lines.
  started = false;  // the next plan starts the file again
  addNameDme(started, decodeFixText("B    ", "       001ORD002"), ord);
  EXPECT_EQ(station.read("NAMEDME"), "B    |001|ORD|002|113.20| 84\r\n");
}

TEST_F(NameDmeTest, SupplementOnThePlanFileAndThePrinter) {
  addNameDme(started, decodeFixText("DMEAA", "       270ORD25 "), ord);
  const std::string expected = std::string(79, '=') + "\r\n\x92\x8eIntersection/DMEfix suplmnt:\x94\r\n" +
                               "name +Rad+Vor+Dme+ Freq + chn\r\nDMEAA|270|ORD|25 |113.20| 84\r\n";
  {
    TextOutput plan("PLAN");
    // A line written beforehand shows that the supplement follows on in the open file and does not
    // replace it.
    plan.printLine("log");
    listNameDme(plan, started);
    plan.close();
  }
  EXPECT_EQ(station.read("PLAN"), "log\r\n" + expected);
  {
    Printer out("SUPPL.TXT");
    listNameDme(out, started);
    out.close();
  }
  EXPECT_EQ(station.read("SUPPL.TXT"), expected);
}

}  // namespace
}  // namespace wd
