/*
 * Runs the whole command in-process with string streams in place of the standard ones, and
 * compares the exit status, the output and the error text. Tests that need real files make a
 * temporary directory and remove it at the end.
 */
#include "tools/printview/printview_cli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace wd {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status;
  std::string out, err;
};

// The input defaults to an empty stream, which is enough for command lines that fail or end before
// reading.
Outcome run(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  int status = runPrintview(args, in, out, err);
  return {status, out.str(), err.str()};
}

TEST(PrintviewCliTest, TextToStandardOutputByDefault) {
  Outcome r = run({}, "\x1B@\x0F" "a\xC4" "b\r\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "a\xE2\x94\x80" "b\n");
  EXPECT_EQ(run({"-"}, "x\r\n").out, "x\n");
}

TEST(PrintviewCliTest, FilesNamedOnTheCommandLine) {
  std::string pattern = (fs::temp_directory_path() / "printview-XXXXXX").string();
  // mkdtemp writes the real name over the X's, so the path is taken from pattern only after the
  // call.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  fs::path dir = pattern;
  {
    // The inner block closes the file, and so writes it out, before the command reads it.
    std::ofstream job(dir / "PRINTER.OUT", std::ios::binary);
    job << "\x1B@\x8E" "Clearance\x94\r\n\x0C";
  }
  Outcome r = run({"--text", (dir / "log.txt").string(), "--pdf", (dir / "log.pdf").string(), "--png",
               (dir / "log.png").string(), (dir / "PRINTER.OUT").string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  std::ifstream text(dir / "log.txt", std::ios::binary);
  // The form feed after CR LF ends an empty line, which gives the second "\n"; no marker follows
  // as no line comes after it.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(text), {}), "Clearance\n\n");
  EXPECT_TRUE(fs::exists(dir / "log.pdf"));
  EXPECT_TRUE(fs::exists(dir / "log.png"));

  r = run({(dir / "NOSUCH.OUT").string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot read"), std::string::npos);
  // The directory "no" does not exist, so the PNG cannot be created although the input was read.
  r = run({"--png", (dir / "no/dir.png").string()}, "x");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot write"), std::string::npos);
  fs::remove_all(dir);
}

TEST(PrintviewCliTest, OneJobOfAPrinterFile) {
  const std::string file = "\x1B@FIRST\r\n\x0C\x1B@SECOND\r\n\x0C\x1B@THIRD\r\n\x0C";
  EXPECT_EQ(run({"--job", "2"}, file).out, "SECOND\n\n");
  EXPECT_EQ(run({"--last"}, file).out, "THIRD\n\n");
  EXPECT_EQ(run({"--job", "1"}, file).out, "FIRST\n\n");
  Outcome beyond = run({"--job", "4"}, file);
  EXPECT_EQ(beyond.status, 1);
  EXPECT_NE(beyond.err.find("holds 3 jobs"), std::string::npos);
  // An empty input holds no jobs, so there is no last one.
  EXPECT_EQ(run({"--last"}, "").status, 1);
  // "-1" is taken as the value of --job and refused as a number, not as an unknown option.
  for (const char* bad : {"0", "-1", "two", ""}) EXPECT_EQ(run({"--job", bad}, file).status, 2) << bad;
  EXPECT_EQ(run({"--job", "1", "--last"}, file).status, 2);
}

TEST(PrintviewCliTest, HelpAndBadCommandLines) {
  Outcome help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: printview"), std::string::npos);
  // The option is the last word, so its file name is missing.
  EXPECT_EQ(run({"--pdf"}).status, 2);
  EXPECT_EQ(run({"--color"}).status, 2);
  EXPECT_EQ(run({"a", "b"}).status, 2);
}

}  // namespace
}  // namespace wd
