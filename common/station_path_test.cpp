#include "common/station_path.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/errors.h"

namespace wd {
namespace {

TEST(StationPath, DesignPathsResolveInsideTheStation) {
  TestStation st;
  setStationDir(st.dir());
  st.write("omni/Omni.v", "x");
  EXPECT_EQ(realPath("\\WINGDESK.DIR\\OMNI\\OMNI.V"), st.dir() + "/omni/Omni.v");
  EXPECT_EQ(realPath("C:\\wingdesk.dir\\omni\\omni.v"), st.dir() + "/omni/Omni.v");
  EXPECT_EQ(realPath("time.ing"), st.dir() + "/TIME.ING");  // created in upper case
  EXPECT_EQ(realPath("\\WINGDESK.DIR\\OMNI\\NEW.RAF"), st.dir() + "/omni/NEW.RAF");
  EXPECT_TRUE(fileExists("OMNI\\OMNI.V"));
  EXPECT_FALSE(fileExists("OMNI"));  // a directory is not a file
}

TEST(StationPath, NothingLeavesTheStation) {
  TestStation st;
  setStationDir(st.dir());
  EXPECT_EQ(errorOf([] { realPath("..\\etc\\passwd"); }), kBadFileName);
  EXPECT_EQ(errorOf([] { realPath("\\ETC\\PASSWD"); }), kBadFileName);
  EXPECT_EQ(errorOf([] { realPath("OMNI/../../x"); }), kBadFileName);
  EXPECT_EQ(errorOf([] { realPath(""); }), kBadFileName);
  EXPECT_EQ(errorOf([] { realPath("\\WINGDESK.DIR\\"); }), kBadFileName);
  EXPECT_EQ(errorOf([] { realPath("NODIR\\FILE"); }), kPathNotFound);
  // A file on the way, in either spelling, is no directory.
  st.write("PLAN", "x");
  st.write("Fuel", "x");
  EXPECT_EQ(errorOf([] { realPath("PLAN\\X"); }), kPathNotFound);
  EXPECT_EQ(errorOf([] { realPath("FUEL\\X"); }), kPathNotFound);
}

TEST(StationPath, WholeFilesAreReplacedAtomically) {
  TestStation st;
  setStationDir(st.dir());
  writeWholeFile("PLAN", "first");
  writeWholeFile("plan", "second");
  EXPECT_EQ(readWholeFile("PLAN"), "second");
  EXPECT_EQ(fileLength("Plan"), 6);
  EXPECT_FALSE(st.exists("PLAN.~tmp"));
  deleteFile("plan");
  EXPECT_FALSE(fileExists("PLAN"));
  EXPECT_EQ(errorOf([] { deleteFile("PLAN"); }), kFileNotFound);
  EXPECT_EQ(errorOf([] { readWholeFile("PLAN"); }), kFileNotFound);
}

}  // namespace
}  // namespace wd
