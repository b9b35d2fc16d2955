// A request from the command line on a damaged navigation database: the
// planner takes its file error and ends with a failure, printing nothing.
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "common/console_harness.h"
#include "common/station_path.h"
#include "navdb/chicago_test_fixture.h"
#include "planner/plan.h"
#include "planner/program/vivavevo.h"

namespace wd {
namespace {

class DamagedDatabaseTest : public ::testing::Test {
 protected:
  DamagedDatabaseTest() {
    setStationDir(st.dir());
    testing::writeChicagoDatabase();
    st.write("VARIABLE.ING", "5,0,12\r\n12-19-2026,06-30-2026,08:00:00,x,LOGAN FBO,K1,note7\r\n");
    st.write("ID.ING", "Ann Lee,CFI123,N123AB\r\n");
    st.write("FAAFORM", "X,Ann Lee,CFI123,N123AB,,,,, 0 ,0,120,,5000,f14,12000,\x9f\r\n");
    st.installProgram("ZAROR");
  }
  ~DamagedDatabaseTest() override { g_plan = Plan{}; }

  struct Damage {
    const char* what;
    const char* tail;
    const char* file;
    std::optional<std::string> bytes;  // nullopt: the file removed
  };

  // The request on the damaged file ends in the planner's error, with no
  // print-out and no plan.
  RunResult expectFailure(const Damage& c) {
    if (c.bytes)
      st.write(c.file, *c.bytes);
    else
      st.remove(c.file);
    st.remove("PRINTER.OUT");
    st.remove("PLAN");
    RunResult r = request(c.tail);
    EXPECT_EQ(r.end, RunEnd::kExited) << r.dump();
    EXPECT_NE(r.exitCode, 0);
    EXPECT_FALSE(st.exists("PRINTER.OUT"));
    EXPECT_FALSE(st.exists("PLAN"));
    return r;
  }

  // The keys answer an error prompt, should the planner show one.
  RunResult request(const std::string& tail) {
    ConsoleRun r;
    r.tail = tail;
    r.keys = "{wait 1}x{wait 1}x";
    r.timeLimit = 600;
    return runConsole(vivavevoMain, st, std::move(r));
  }

  TestStation st;
};

std::string randomBytes(size_t n) {
  std::mt19937 gen(11);
  std::string b(n, '\0');
  for (char& c : b) c = static_cast<char>(gen() & 0xff);
  return b;
}

TEST_F(DamagedDatabaseTest, RequestEndsInFailureWithoutAPrintOut) {
  const std::string raf = st.read("OMNI/OMNI.RAF");
  const Damage cases[] = {
      {"OMNI.RAF of random bytes", "K X ORD JOT", "OMNI/OMNI.RAF", randomBytes(raf.size())},
      {"ORD 98 degrees north", "K X ORD JOT", "OMNI/OMNI.RAF",
       raf.substr(0, 2 * 16 + 13) + char(98) + raf.substr(2 * 16 + 14)},
      {"OMNI.MAG of random bytes", "K X ORD JOT", "OMNI/OMNI.MAG",
       st.read("OMNI/OMNI.MAG").substr(0, 17) + randomBytes(34)},
      {"no AIRPORT.ID", "K X %KORD %KMDW", "AIRPORT/AIRPORT.ID", std::nullopt},
      {"empty AIRPORT.ID", "K X %KORD %KMDW", "AIRPORT/AIRPORT.ID", ""},
      {"AIRPORT.RRR of random bytes", "K X %KORD %KMDW", "AIRPORT/AIRPORT.RRR", randomBytes(12)},
      {"XSCTN.RAF of random bytes", "K X ORD PLANO", "XSCTN/XSCTN.RAF",
       randomBytes(st.read("XSCTN/XSCTN.RAF").size())},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    testing::writeChicagoDatabase();
    expectFailure(c);
  }
}

// The Chicago database with a navaid and an airport after the ones the
// requests use, as a real list has: a record repeated then keys ORD and KORD
// to the records after theirs instead of running off the end of the file.
void writeChicagoWithFollowers() {
  testing::writeChicagoDatabase();
  NavaidDatabase db;
  db.navaids = {navaid("JOT", 41, 32, 48, 88, 19, 5), navaid("ORD", 41, 59, 15, 87, 54, 17),
                navaid("~~~", 30, 0, 0, 100, 0, 0)};
  writeNavaidDatabase(db);
  AirportEntry mdw{"KMDW", {41, 47, 10, 87, 45, 9, 620, "IL", "CHICAGO MIDWAY"}};
  AirportEntry ord{"KORD", {41, 58, 43, 87, 54, 17, 672, "IL", "CHICAGO O HARE"}};
  AirportEntry pwk{"KPWK", {42, 6, 51, 87, 54, 5, 647, "IL", "CHICAGO EXECUTIVE"}};
  writeAirportDatabase({mdw, ord, pwk});
}

std::string repeatLine(const std::string& text, size_t line) {
  size_t at = 0;
  for (size_t i = 1; i < line; ++i) at = text.find('\n', at) + 1;
  size_t end = text.find('\n', at) + 1;
  return text.substr(0, end) + text.substr(at, end - at) + text.substr(end);
}

std::string repeatRecord(const std::string& bytes, size_t length, size_t record) {
  return bytes.substr(0, record * length) + bytes.substr((record - 1) * length);
}

// A repeated record once moved ORD onto the sentinel's position and KORD
// onto KPWK's, and an empty elevation file put every airport at 0 ft: each
// is now a damaged file, and the request ends in the planner's error.
TEST_F(DamagedDatabaseTest, ShiftedOrEmptyCompanionFilesAreDamage) {
  writeChicagoWithFollowers();
  const std::string list = st.read("OMNI/OMNI.V");
  const std::string ids = st.read("AIRPORT/AIRPORT.ID");
  const std::string rrr = st.read("AIRPORT/AIRPORT.RRR");
  const Damage cases[] = {
      {"OMNI.V: JOT repeated", "K X ORD JOT", "OMNI/OMNI.V", repeatLine(list, 2)},
      {"AIRPORT.ID: KMDW repeated", "K X %KORD %KMDW", "AIRPORT/AIRPORT.ID", repeatLine(ids, 1)},
      {"AIRPORT.RRR: KMDW's record repeated", "K X %KORD %KMDW", "AIRPORT/AIRPORT.RRR", repeatRecord(rrr, 6, 1)},
      {"AIRPORT.EEE empty", "K X %KORD %KMDW", "AIRPORT/AIRPORT.EEE", ""},
      {"AIRPORT.SSS missing", "K X %KORD %KMDW", "AIRPORT/AIRPORT.SSS", std::nullopt},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    writeChicagoWithFollowers();
    ASSERT_EQ(request(c.tail).exitCode, 0);  // the sound files plan it
    EXPECT_EQ(expectFailure(c).error, "File missing!");
  }
}

// The same requests on the sound database print their plans.
TEST_F(DamagedDatabaseTest, SoundDatabasePrintsEveryRequest) {
  for (const char* tail : {"K X ORD JOT", "K X %KORD %KMDW", "K X ORD PLANO"}) {
    SCOPED_TRACE(tail);
    st.remove("PRINTER.OUT");
    RunResult r = request(tail);
    EXPECT_EQ(r.end, RunEnd::kExited) << r.dump();
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(st.exists("PRINTER.OUT"));
  }
}

}  // namespace
}  // namespace wd
