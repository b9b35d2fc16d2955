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
  struct Case {
    const char* what;
    const char* tail;
    const char* file;
    std::optional<std::string> bytes;  // nullopt: the file removed
  } cases[] = {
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::writeChicagoDatabase();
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
