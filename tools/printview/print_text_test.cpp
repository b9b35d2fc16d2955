/*
 * Checks that printText gives UTF-8 text with LF line ends and no printer controls, and that a
 * form feed becomes kFormFeedLine only when more lines follow it.
 */
#include "tools/printview/print_text.h"

#include <gtest/gtest.h>

namespace wd {
namespace {

TEST(PrintTextTest, LinesAsUtf8WithoutControls) {
  EXPECT_EQ(printText(parsePrintStream("\x1B@\x8E" "CLEARANCE\x94\r\n\x0F\xDA\xC4\xBF" "a\x92 b\r\n")),
            "CLEARANCE\n\xE2\x94\x8C\xE2\x94\x80\xE2\x94\x90" "a b\n");  // ┌─┐
}

TEST(PrintTextTest, FormFeedMarkedOnlyBetweenLines) {
  std::string marker = std::string(kFormFeedLine) + "\n";
  EXPECT_EQ(printText(parsePrintStream("job 1\r\n\x0C" "job 2\x0C")), "job 1\n\n" + marker + "job 2\n");
  // The second form feed ends an empty line, hence the bare "\n" between the markers.
  EXPECT_EQ(printText(parsePrintStream("a\x0C\x0C" "b")), "a\n" + marker + "\n" + marker + "b\n");
  EXPECT_EQ(printText({}), "");
}

}  // namespace
}  // namespace wd
