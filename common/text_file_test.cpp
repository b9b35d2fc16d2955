/*
 * Checks the reader on bytes in memory and the writer on files in a test station's directory.
 * Within a test the steps build on each other: each read starts where the one before stopped, and
 * the last file block expects the bytes the first one wrote.
 */
#include "common/text_file.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/station_path.h"

namespace wd {
namespace {

TEST(TextInput, FieldsOfCommaSeparatedRecords) {
  auto in = TextInput::fromBytes(" 5 , 0 , 12 \r\n06-01-2026,  \"A, quoted\" x,,last \nnext");
  EXPECT_DOUBLE_EQ(in.readNumber(), 5);
  EXPECT_DOUBLE_EQ(in.readNumber(), 0);
  EXPECT_DOUBLE_EQ(in.readNumber(), 12);
  EXPECT_EQ(in.readField(), "06-01-2026");
  // The blanks before the quote are skipped, the comma inside the quotes is kept, and the x after
  // them is dropped along with the separating comma.
  EXPECT_EQ(in.readField(), "A, quoted");
  EXPECT_EQ(in.readField(), "");
  EXPECT_EQ(in.readField(), "last ");  // trailing blanks stay
  EXPECT_EQ(in.readLine(), "next");
  EXPECT_TRUE(in.eof());
  EXPECT_EQ(errorOf([&] { in.readField(); }), kInputPastEnd);
  EXPECT_EQ(errorOf([&] { in.readLine(); }), kInputPastEnd);
}

TEST(TextInput, LineEndsAndCtrlZ) {
  auto in = TextInput::fromBytes("a\r\nb\nc\rd\x1a junk");
  EXPECT_EQ(in.readLine(), "a");
  EXPECT_EQ(in.readLine(), "b");
  EXPECT_EQ(in.readLine(), "c");
  // The text was cut at the Ctrl-Z, so this line ends with the text and the junk is never seen.
  EXPECT_EQ(in.readLine(), "d");
  EXPECT_TRUE(in.eof());
  auto empty = TextInput::fromBytes("");
  EXPECT_TRUE(empty.eof());
  auto blankLine = TextInput::fromBytes("\r\n");
  // The empty field takes the CR LF with it, which leaves nothing to read.
  EXPECT_EQ(blankLine.readField(), "");
  EXPECT_TRUE(blankLine.eof());
}

TEST(TextFiles, CreateAppendAndMissing) {
  TestStation st;
  setStationDir(st.dir());
  EXPECT_EQ(errorOf([] { TextInput in("ZULU.BAS"); }), kFileNotFound);
  {
    TextOutput out("variable.ing");
    out.printNumber(5).print(",").printNumber(0).print(",").printNumber(12).endLine();
    out.close();
  }
  EXPECT_EQ(st.read("VARIABLE.ING"), " 5 , 0 , 12 \r\n");
  {
    TextOutput out("ACCOUNT.ING", TextOutput::Mode::kAppend);
    out.printLine("one");
    out.close();
    TextOutput again("account.ing", TextOutput::Mode::kAppend);
    again.printLine("two");
  }  // closed on the way out
  EXPECT_EQ(st.read("ACCOUNT.ING"), "one\r\ntwo\r\n");
  {
    TextOutput out("VARIABLE.ING");
    out.printLine("half");
  }  // never closed: the old file stays whole
  EXPECT_EQ(st.read("VARIABLE.ING"), " 5 , 0 , 12 \r\n");
}

}  // namespace
}  // namespace wd
