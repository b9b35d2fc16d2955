#include "common/station_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/record_file.h"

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

// Opens take the name as it is spelt first; a name spelt otherwise, or one
// not there yet, must still find the file that is there, or be created in
// upper case.
TEST(StationPath, EveryOpenFindsTheFileByAnySpellingOfItsName) {
  TestStation st;
  setStationDir(st.dir());
  st.write("ACCOUNT.ING", "a\r\n");
  st.write("OMNI/OMNI.V", "AAA\r\n");
  appendWholeFile("account.ing", "b\r\n");
  EXPECT_EQ(st.read("ACCOUNT.ING"), "a\r\nb\r\n");
  EXPECT_EQ(readWholeFile("\\wingdesk.dir\\omni\\omni.v"), "AAA\r\n");
  EXPECT_EQ(RecordFile("omni\\Omni.V", 5, RecordFile::Access::kReadOnly).length(), 5);
  { RecordFile f("windsalo", 4); f.write(1, "wxyz"); }
  appendWholeFile("new.log", "c");
  size_t names = 0;
  for (const auto& e : std::filesystem::directory_iterator(st.dir())) {
    ++names;
    EXPECT_TRUE(e.path().filename() == "ACCOUNT.ING" || e.path().filename() == "OMNI" ||
                e.path().filename() == "WINDSALO" || e.path().filename() == "NEW.LOG")
        << e.path();
  }
  EXPECT_EQ(names, 4u);
  EXPECT_EQ(fileLength("windsalo"), 4);
  EXPECT_TRUE(fileExists("Windsalo"));
}

// The directory opens are made from is the one last set, not the first.
TEST(StationPath, SettingAnotherStationMovesEveryOpenThere) {
  TestStation a, b;
  a.write("TIME.ING", "a");
  b.write("TIME.ING", "bb");
  setStationDir(a.dir());
  EXPECT_EQ(readWholeFile("TIME.ING"), "a");
  EXPECT_EQ(fileLength("TIME.ING"), 1);
  setStationDir(b.dir());
  EXPECT_EQ(readWholeFile("TIME.ING"), "bb");
  EXPECT_EQ(fileLength("TIME.ING"), 2);
  appendWholeFile("TIME.ING", "b");
  EXPECT_EQ(b.read("TIME.ING"), "bbb");
  EXPECT_EQ(a.read("TIME.ING"), "a");
}

// A station rebuilt while a program runs takes the old one's name: from
// then on every open, read and write goes to the new directory.
TEST(StationPath, ARebuiltStationIsTheOneUsedFromThenOn) {
  TestStation st;
  setStationDir(st.dir());
  st.write("TIME.ING", "old");
  EXPECT_EQ(readWholeFile("TIME.ING"), "old");
  const std::string aside = st.dir() + ".old";
  std::filesystem::rename(st.dir(), aside);
  std::filesystem::create_directory(st.dir());
  st.write("TIME.ING", "new!");
  EXPECT_EQ(readWholeFile("TIME.ING"), "new!");
  EXPECT_EQ(fileLength("TIME.ING"), 4);
  appendWholeFile("ACCOUNT.ING", "run");
  writeWholeFile("PLAN", "p");
  EXPECT_EQ(st.read("ACCOUNT.ING"), "run");
  EXPECT_EQ(st.read("PLAN"), "p");
  EXPECT_FALSE(std::filesystem::exists(aside + "/ACCOUNT.ING"));
  std::filesystem::remove_all(aside);
}

}  // namespace
}  // namespace wd
