#include "planner/log/fuel_burn.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/errors.h"
#include "navdb/navdb_test_fixture.h"
#include "standins/standin.h"

namespace wd {
namespace {

// Twenty fields as the load program writes them, padded past 75 bytes.
std::string fbRecord(const std::string& field4, const std::string& numbers) {
  std::string r = "N1AB,SKYHAWK,CESSNA," + field4 + ",/U," + numbers;
  if (r.size() < 80) r += std::string(80 - r.size(), ' ');
  return r + "\r\n";
}

const char* const kNumbers = " 1900 , 7 , 318 , 60 , 10 , 70 , .5 , 0 , 0 , 0 , 0 , 0 , 0 , .001 , .5 ";

// N1AB's figures that do not depend on who wrote its record.
void expectSkyhawk(const FuelState& f) {
  EXPECT_EQ(f.remark, "N1AB =CESSNA SKYHAWK C172/U");
  EXPECT_EQ(f.weightWithoutFuel, 1900);
  EXPECT_EQ(f.taxiBurn, 7);
  EXPECT_EQ(f.fuelOnBoard, 318);
}

class FuelBurnFileTest : public StationTest {};

TEST_F(FuelBurnFileTest, ReadsTheRecord) {
  station.write("N1AB.FB", fbRecord("C172", kNumbers));
  FuelState f = readFuelBurnFile("N1AB");
  ASSERT_TRUE(f.present);
  expectSkyhawk(f);
  EXPECT_EQ(f.climbBurn, 50);   // 60 - 10
  EXPECT_EQ(f.cruiseBurn, 10);  // 70 - 60: field 9, not the climb burn
  EXPECT_EQ(f.formText1, "C172");
  EXPECT_EQ(f.formText2, "/U");
}

TEST_F(FuelBurnFileTest, RecordsThatGiveNoFuelBurn) {
  // None yet: an empty file is made.
  FuelState none = readFuelBurnFile("N9ZZ");
  EXPECT_FALSE(none.present);
  EXPECT_EQ(none.remark, "N9ZZ Performance not avail. No Fuel Burn. PONDO / W&B!");
  EXPECT_TRUE(station.exists("N9ZZ.FB"));
  EXPECT_EQ(station.read("N9ZZ.FB"), "");

  station.write("N75.FB", std::string(75, 'x'));
  EXPECT_FALSE(readFuelBurnFile("N75").present);  // 75 bytes are not read
  station.write("N76.FB", fbRecord("C172", kNumbers).substr(0, 76));
  EXPECT_EQ(errorOf([] { readFuelBurnFile("N76"); }), kInputPastEnd);  // 76 are, and fall short

  // A tail number that cannot name a file names none.
  FuelState bad = readFuelBurnFile("../X");
  EXPECT_FALSE(bad.present);
  EXPECT_FALSE(station.exists("../X.FB"));
}

TEST_F(FuelBurnFileTest, TheLoadProgramsRecord) {
  ConsoleRun run;
  run.tail = "n1ab";
  for (int i = 0; i < 12; ++i) run.keys += "{Enter}";  // every default
  run.keys += "x";
  ASSERT_EQ(runConsole(pondoMain, station, run).exitCode, 0);
  FuelState f = readFuelBurnFile("N1AB");
  ASSERT_TRUE(f.present);
  expectSkyhawk(f);
  EXPECT_EQ(f.climbBurn, 60);
  EXPECT_EQ(f.cruiseBurn, 50);
}

TEST_F(FuelBurnFileTest, NoWeightAndBalanceDefinition) {
  station.write("N1AB.FB", fbRecord("", kNumbers));
  FuelState f = readFuelBurnFile("N1AB");
  EXPECT_TRUE(f.present);
  EXPECT_EQ(f.remark, "N1AB Not defined by W & B. Fuel Burn as per PONDO");
}

TEST_F(FuelBurnFileTest, ANumberFieldWithoutANumberIsAnError) {
  station.write("N1AB.FB", fbRecord("C172", " 1900 , 7 , lots , 60 , 10 , 70 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 "));
  EXPECT_EQ(errorOf([] { readFuelBurnFile("N1AB"); }), kTypeMismatch);
}

FuelState aircraft(float cruise, float climb) {
  FuelState f;
  f.present = true;
  f.weightWithoutFuel = 1900;
  f.taxiBurn = 7;
  f.cruiseBurn = cruise;
  f.climbBurn = climb;
  fuelInit(f, 318);
  return f;
}

TEST(FuelInit, DepartureWeightAndFuelRemaining) {
  FuelState f = aircraft(60, 80);
  EXPECT_EQ(f.departureWeight, 1900 + 318 - 7);
  EXPECT_EQ(f.remaining, 318);  // the taxi burn is not taken off
  EXPECT_EQ(f.initialFuelRemaining, 318);
}

TEST(LegFuel, LevelLegWarmerThanStandard) {
  FuelState f = aircraft(60, 80);
  f.temperatureDeviation = 10;
  legFuel(f, {0, 60, 60, 60, 0, 0, true});
  EXPECT_FLOAT_EQ(f.burned, 57.6f);  // (1 - 0.04) x 60 min x 60 lb/h
  EXPECT_FLOAT_EQ(f.remaining, 318 - 57.6f);
  EXPECT_FLOAT_EQ(f.currentWeight, f.departureWeight - 57.6f);
}

TEST(LegFuel, ClimbThenCruise) {
  // 0.0005 x 2211 lb + 0.5 = 1.6055 minutes a foot: 161 for 100 ft.
  FuelState f = aircraft(60, 90);
  f.climbTimeSlope = 0.0005f;
  f.climbTimeConstant = 0.5f;
  EXPECT_EQ(climbTime(f, 1), 161);
  // 0.002 min/ft (500 ft a minute): 3000 ft in 6 minutes, where a factor
  // rounded to a whole number would have made it 0 or 300.
  f.climbTimeSlope = 0;
  f.climbTimeConstant = 0.002f;
  EXPECT_EQ(climbTime(f, 30), 6);
  // A 20-minute leg climbing 3000 ft, standard temperature: 6 minutes at 90
  // lb/h, 14 at 60.
  legFuel(f, {30, 30, 60, 20, 0, 0, false});
  EXPECT_FLOAT_EQ(f.burned, 6 * 90 / 60.0f + 14 * 60 / 60.0f);
}

TEST(LegFuel, ClimbTimeOfNoneOrLongerThanTheLeg) {
  FuelState none = aircraft(60, 90);  // no climb-time figures: the whole leg climbs
  legFuel(none, {30, 30, 60, 20, 0, 0, false});
  EXPECT_FLOAT_EQ(none.burned, 20 * 90 / 60.0f);
  FuelState slow = aircraft(60, 90);
  slow.climbTimeConstant = 0.02f;  // 60 minutes for 3000 ft, on a 20-minute leg
  legFuel(slow, {30, 30, 60, 20, 0, 0, false});
  EXPECT_FLOAT_EQ(slow.burned, 60 * 90 / 60.0f);  // no cruise part
}

TEST(LegFuel, TheClimbTimeGrowsWithTheDeviation) {
  FuelState f = aircraft(60, 90);
  f.climbTimeConstant = 0.002f;
  f.climbTimePerDegree = 0.05f;
  isaDev(f, 60, 13, true);  // 10 degrees above the standard 3.12: + 50 %
  EXPECT_NEAR(f.temperatureDeviation, 9.88, 1e-4);
  EXPECT_EQ(climbTime(f, 30), 9);  // 6 + 6 x 0.494, rounded
  isaDev(f, 60, 13, false);
  EXPECT_EQ(f.temperatureDeviation, 0);
}

}  // namespace
}  // namespace wd
