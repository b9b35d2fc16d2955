/*
 * Checks record files against the bytes really on disk: padding and cutting on write, strict and
 * zero-filled reads, and opening a missing file in both access modes. The fixture points the
 * station directory at its own TestStation before each test, so the plain file names resolve
 * there.
 */
#include "common/record_file.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/station_path.h"

namespace wd {
namespace {

class RecordFileTest : public ::testing::Test {
 protected:
  void SetUp() override { setStationDir(st.dir()); }
  TestStation st;
};

TEST_F(RecordFileTest, WriteAndReadRecords) {
  RecordFile f("PASTE", 4);
  // Record 2 goes first, so the file must accept a write beyond its end and record 1 afterwards.
  f.write(2, "WXYZ");
  f.write(1, "AB");  // blank-padded
  f.write(3, "123456");  // cut
  EXPECT_EQ(f.length(), 12);
  EXPECT_EQ(f.recordCount(), 3);
  EXPECT_EQ(f.read(1), "AB  ");
  EXPECT_EQ(f.read(2), "WXYZ");
  EXPECT_EQ(f.read(3), "1234");
  EXPECT_EQ(st.read("PASTE"), "AB  WXYZ1234");
}

TEST_F(RecordFileTest, ShortLastRecordAndRecordsPastTheEnd) {
  st.write("DATA", "ABCDEFG");  // one whole record of 4, then 3 bytes
  RecordFile f("DATA", 4, RecordFile::Access::kReadOnly);
  EXPECT_EQ(f.recordCount(), 1);
  EXPECT_TRUE(f.hasRecord(1));
  EXPECT_FALSE(f.hasRecord(2));
  EXPECT_EQ(f.readPadded(2), std::string("EFG\0", 4));
  EXPECT_EQ(f.readPadded(9), std::string(4, '\0'));
  // Record 2 lies partly in the file, 3 wholly past it, and 0 and -1 are not record numbers; read
  // refuses them alike.
  for (long n : {2L, 3L, 0L, -1L}) {
    try {
      f.read(n);
      FAIL() << n;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), kBadRecordNumber);
    }
  }
  EXPECT_THROW(f.readPadded(0), RuntimeError);
  // Above the largest record number, 16777216, even the padded read raises an error.
  EXPECT_THROW(f.readPadded(100000000), RuntimeError);
}

TEST_F(RecordFileTest, MissingFiles) {
  try {
    RecordFile f("OMNI.RAF", 16, RecordFile::Access::kReadOnly);
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), kFileNotFound);
  }
  RecordFile created("NEW", 16);  // the read-write open creates it empty
  EXPECT_EQ(created.length(), 0);
  EXPECT_TRUE(st.exists("NEW"));
}

}  // namespace
}  // namespace wd
