/*
 * Checks that comparableBytes makes the set records of one plan on two stations equal, yet keeps
 * records of different plans apart. The records come from committed FileSets, so the test follows
 * the format the program itself writes.
 */
#include "tools/damagematrix/comparable.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/file_set.h"
#include "common/station_files.h"
#include "common/station_path.h"

namespace wd::matrix {
namespace {

// The same plan written on two stations, as the matrix's sound and damaged
// runs write it.
std::string setRecordAfterPlan(const TestStation& st) {
  // Set before the writes, which give bare file names.
  setStationDir(st.dir());
  FileSet set;
  writeWholeFile("PLAN", "ORD-MCI\r\n");
  writeWholeFile("FUEL", "0\r\n");
  set.commit();
  return st.read(kFileSetDone);
}

TEST(Comparable, TheSamePlanSetOnTwoStationsCompares) {
  TestStation first, second;
  const std::string a = setRecordAfterPlan(first);
  const std::string b = setRecordAfterPlan(second);
  // Were the raw records already equal, the next check would pass without an inode being replaced.
  ASSERT_NE(a, b) << "the set record names its members' inodes";
  EXPECT_EQ(comparableBytes(kFileSetDone, a), comparableBytes(kFileSetDone, b));
  EXPECT_NE(comparableBytes(kFileSetDone, a), comparableBytes(kFileSetDone, a + "X")) << "the members' bytes still count";
  EXPECT_EQ(comparableBytes("PLAN", a), a) << "other files as they are";
}

TEST(Comparable, AnotherPlanInTheSetDiffers) {
  TestStation first, second;
  const std::string a = setRecordAfterPlan(first);
  setStationDir(second.dir());
  FileSet set;
  // ORD-DEN is as long as ORD-MCI, so the lengths agree and only the members' bytes can tell the
  // records apart.
  writeWholeFile("PLAN", "ORD-DEN\r\n");
  writeWholeFile("FUEL", "0\r\n");
  set.commit();
  EXPECT_NE(comparableBytes(kFileSetDone, a), comparableBytes(kFileSetDone, second.read(kFileSetDone)));
}

}  // namespace
}  // namespace wd::matrix
