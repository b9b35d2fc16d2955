/*
 * Checks how a command tail and the PASTE file fill g_run, and which print targets are accepted.
 * Each test gets its own temporary station and a reset run state, calls applyCommandLine or
 * acceptablePrintTarget, then compares g_run and the files left in the station.
 */
#include "planner/program/command_line.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/station_path.h"
#include "planner/run_state.h"

namespace wd {
namespace {

class CommandLineTest : public ::testing::Test {
 protected:
  // g_run outlives a test, so it is reset here to keep one test's request out of the next.
  void SetUp() override {
    setStationDir(st.dir());
    resetPlannerRun();
  }
  TestStation st;
};

TEST_F(CommandLineTest, EightWordsXIsEmptyAndJTurnsUnderscoresIntoBlanks) {
  applyCommandLine("J X LOGAN_INTL NEW_YORK_JFK x W6 V16 J75 NINE");
  EXPECT_EQ(g_run.modeKey, "J");
  EXPECT_EQ(g_run.printerDevice, "LPT1:");
  EXPECT_EQ(g_run.departureText, "LOGAN INTL");
  EXPECT_EQ(g_run.destinationText, "NEW YORK JFK");
  EXPECT_EQ(g_run.word5, "D");
  EXPECT_EQ(g_run.word6, "W6");
  EXPECT_EQ(g_run.extraWords[0], "V16");
  EXPECT_EQ(g_run.extraWords[1], "J75");  // a ninth word is ignored
  EXPECT_TRUE(g_run.externalRequest);
  EXPECT_FALSE(g_run.fromPaste);
  EXPECT_FALSE(st.exists("PASTE"));  // both texts given: PASTE is not consulted

  resetPlannerRun();
  applyCommandLine("L PLAN.PRN A_B C_D E");
  EXPECT_EQ(g_run.printerDevice, "PLAN.PRN");
  EXPECT_EQ(g_run.departureText, "A_B");  // only for mode key J
  EXPECT_EQ(g_run.word5, "E");
}

TEST_F(CommandLineTest, PasteRecordIsConsumedAndDeleted) {
  // The file holds 42 bytes, but only the first 28 form record 1; KPVD is dropped with the deleted
  // file. The typed key K gives way to J.
  st.write("paste", std::string("KBOS          KJFK          ") + "KPVD          ");
  applyCommandLine("K");
  EXPECT_EQ(g_run.modeKey, "J");
  EXPECT_EQ(g_run.departureText, "KBOS");
  EXPECT_EQ(g_run.destinationText, "KJFK");
  EXPECT_TRUE(g_run.externalRequest);
  EXPECT_TRUE(g_run.fromPaste);
  EXPECT_FALSE(st.exists("paste"));
}

TEST_F(CommandLineTest, EmptyOrShortPasteStaysAndMissingPasteIsCreatedEmpty) {
  // The departure alone is not a request, so PASTE is consulted, and looking for its record
  // creates the file.
  applyCommandLine("K X KBOS");  // no destination
  EXPECT_FALSE(g_run.externalRequest);
  EXPECT_EQ(g_run.modeKey, "K");
  EXPECT_TRUE(st.exists("PASTE"));
  EXPECT_EQ(st.read("PASTE"), "");

  // These are 17 bytes of the 28 a record needs, so nothing is taken and the file must survive.
  st.write("PASTE", "KBOS          KJF");  // not one whole record
  resetPlannerRun();
  applyCommandLine("");
  EXPECT_FALSE(g_run.externalRequest);
  EXPECT_FALSE(g_run.fromPaste);
  EXPECT_EQ(g_run.departureText, "");
  EXPECT_EQ(st.read("PASTE"), "KBOS          KJF");
}

TEST_F(CommandLineTest, PrintTargetsStayInsideTheStationAndSpareItsFiles) {
  // ZAROR is refused only because a program of that name is found, so it has to be installed
  // first.
  st.installProgram("ZAROR");
  st.write("VARIABLE.ING", "x");
  for (const char* ok : {"LPT1:", "prn", "PLAN.PRN", "LOG1", "TRIP_1.TXT"})
    EXPECT_TRUE(acceptablePrintTarget(ok)) << ok;
  for (const char* bad : {"../evil", "/tmp/evil", "\\WINGDESK.DIR\\OMNI\\OMNI.V", "OMNI/OMNI.V", "C:PLAN.TXT",
                          "..", "ZAROR", "zaror.exe", "variable.ing", "ID.ING", "PLAN", "FUEL", "VICTORX.RAF",
                          "N123.FB", "LPT2:", "TOOLONGNAME.TXT", "A.TEXT", "a b", "", "A;B"})
    EXPECT_FALSE(acceptablePrintTarget(bad)) << bad;
  // A refused target leaves the default printer in place, and the rest of the request still
  // applies.
  applyCommandLine("K ../../evil KBOS KJFK");
  EXPECT_EQ(g_run.printerDevice, "LPT1:");
}

}  // namespace
}  // namespace wd
