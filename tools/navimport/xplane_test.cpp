/*
 * Checks the readers of X-Plane's nav.dat, fix.dat, awy.dat and apt.dat, and the data cycle
 * functions, against short texts written out in the tests. Each reader test builds a text that
 * mixes good and malformed lines, parses it, and compares the rows kept and the line numbers
 * reported. Those numbers count from the first line of the text, blank lines included, so a line
 * added or removed shifts the expectations below it. The tests share only the version line and
 * problemLines(); the piecewise test alone writes files, into a station directory of its own.
 */
#include "tools/navimport/xplane.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/console_harness.h"
#include "tools/navimport/data_cycle.h"

namespace wd::navimport {
namespace {

using namespace std::literals;

// Has no line end, so that each test can add CR LF or a bare LF.
const char kVersion[] = "810 Version - data cycle 2013.10, build 20131334, metadata NavXP810.  Copyright";

// Reduces a report to its line numbers in the order reported, so tests pin which lines are
// malformed without depending on the wording. A line reported twice would show up twice.
std::vector<long> problemLines(const FileReport& r) {
  std::vector<long> lines;
  for (const Problem& p : r.problems) lines.push_back(p.line);
  return lines;
}

TEST(XplaneNav, ReadsRowsAndReportsEveryMalformedLineByNumber) {
  std::string text = std::string("I\r\n") + kVersion + "\r\n\r\n" +
                     "3  41.98766667 -087.90488889    650 11390  40    2.0 ORD  CHICAGO O'HARE IN VOR-DME\r\n"  // 4
                     "2  39.38783333 -087.39769444      0   245  50    0.0 HU   YINNO NDB\r\n"                  // 5
                     "3  91.00000000 -087.00000000      0 11390  40    2.0 BAD  TOO FAR NORTH VOR\r\n"          // 6
                     "1  41.00000000 -087.00000000      0 11390  40    2.0 BAD  NO SUCH CODE\r\n"               // 7
                     "3  41.00000000 -087.00000000      0 11390\r\n"                                            // 8
                     "6  40.75644400  016.94085000   1184        10  300321.163  LIBV 32L GS\r\n"               // 9
                     "x  41 -87\r\n"                                                                            // 10
                     "\r\n"                                                                                     // 11
                     "13  41.1 -089.5   810 11470 130    0.0 BDF  BRADFORD TACAN\n"                             // 12
                     "99\r\n"
                     "3  41.0 -087.0 0 11390 40 2.0 AFT  AFTER THE END VOR\r\n";
  ParsedFile<NavRow> f = parseNavDat(text);
  EXPECT_EQ(f.report.cycle, "2013.10");
  EXPECT_TRUE(f.report.ended);
  EXPECT_EQ(f.report.lines, 13);
  EXPECT_EQ(problemLines(f.report), (std::vector<long>{6, 7, 8, 9, 10}));
  ASSERT_EQ(f.rows.size(), 3u);
  const NavRow& ord = f.rows[0];
  EXPECT_EQ(ord.code, 3);
  EXPECT_DOUBLE_EQ(ord.lat, 41.98766667);
  EXPECT_DOUBLE_EQ(ord.lon, -87.90488889);
  EXPECT_EQ(ord.elevation, 650);
  EXPECT_EQ(ord.frequency, 11390);
  EXPECT_DOUBLE_EQ(ord.extra, 2.0);
  EXPECT_EQ(ord.ident, "ORD");
  EXPECT_EQ(ord.name, "CHICAGO O'HARE IN VOR-DME");
  EXPECT_EQ(ord.line, 4);
  EXPECT_EQ(f.rows[2].line, 12);  // a bare LF line end
  // The text is the whole line with its inner runs of blanks kept and only the line end gone.
  EXPECT_EQ(f.rows[2].text, "13  41.1 -089.5   810 11470 130    0.0 BDF  BRADFORD TACAN");
}

TEST(XplaneNav, NumbersThatAreNotNumbersAreMalformed) {
  std::string text = std::string("I\n") + kVersion + "\n" +
                     "3  nan -087.9 650 11390 40 2.0 ORD  X VOR\n"                        // 3
                     "3  41.9 -087.9 650 11390 40 inf ORD  X VOR\n"                       // 4
                     "3  41.9 -087.9 99999999999 11390 40 2.0 ORD  X VOR\n"               // 5
                     "3  41.9 -087.9 650 11390 40 1e999 ORD  X VOR\n"                     // 6
                     + std::string("3  41.9\0 -087.9 650 11390 40 2.0 ORD  X VOR\n"sv) +  // 7
                     "3  41.9 -087.9 650 11390 40 2.0 ORD\n"                              // 8: no name
                     "99\n";
  ParsedFile<NavRow> f = parseNavDat(text);
  EXPECT_EQ(problemLines(f.report), (std::vector<long>{3, 4, 5, 6, 7}));
  ASSERT_EQ(f.rows.size(), 1u);
  EXPECT_EQ(f.rows[0].name, "");
}

TEST(XplaneNav, AFileWithoutItsEndOrHeadStillReads) {
  // The last row has neither a line end nor a "99" behind it and must still be read.
  ParsedFile<NavRow> f = parseNavDat("\r\n810 Version\r\n2  39.0 -087.0 0 245 50 0.0 HU   YINNO NDB");
  EXPECT_FALSE(f.report.ended);
  EXPECT_TRUE(f.report.problems.empty());  // an empty byte-order line loses nothing
  EXPECT_EQ(f.report.cycle, "");
  EXPECT_EQ(f.rows.size(), 1u);
  // Both head lines are reported, each under its own number, and the "99" behind them adds no
  // problem.
  EXPECT_EQ(problemLines(parseNavDat("X\r\nnot a version\r\n99\r\n").report), (std::vector<long>{1, 2}));
  EXPECT_TRUE(parseNavDat("").rows.empty());
}

TEST(XplaneFixAndAirway, ColumnsArePositionsAndNames) {
  ParsedFile<FixRow> fix = parseFixDat(
      "I\n600 Version - data cycle 2013.10\n\n"
      " 42.269972 -087.607203 PAPPI\n"  // 4
      " 42.2 -087.6 TWO WORDS\n"        // 5
      " 42.2 -187.6 FAR\n"              // 6
      " 42.2\n"                         // 7
      "99\n");
  ASSERT_EQ(fix.rows.size(), 1u);
  EXPECT_EQ(fix.rows[0].name(), "PAPPI");
  EXPECT_DOUBLE_EQ(fix.rows[0].lon, -87.607203);
  EXPECT_EQ(problemLines(fix.report), (std::vector<long>{5, 6, 7}));

  ParsedFile<AirwayRow> awy = parseAwyDat(
      "I\n640 Version - data cycle 2013.10\n\n"
      "AMIBO  34.973889  021.658056 OMARA  35.672500  019.556667 1 095 195 M871-MT E-MT W\n"  // 4
      "BDF  41.159722 -089.587861 JOT  41.546 -088.318 2 180 450 J60\n"                       // 5
      "BDF  41.159722 -089.587861 JOT  41.546 -088.318 3 180 450 J60\n"                       // 6
      "BDF  41.159722 -089.587861 JOT  41.546 -088.318 1 180 450\n"                           // 7
      "99\n");
  ASSERT_EQ(awy.rows.size(), 2u);
  // Everything after the ninth column is the names, inner blanks included.
  EXPECT_EQ(awy.rows[0].names, "M871-MT E-MT W");
  EXPECT_EQ(awy.rows[1].from, "BDF");
  EXPECT_EQ(awy.rows[1].to, "JOT");
  EXPECT_EQ(awy.rows[1].level, 2);
  EXPECT_EQ(awy.rows[1].top, 450);
  EXPECT_DOUBLE_EQ(awy.rows[1].toPos.lat, 41.546);
  EXPECT_EQ(problemLines(awy.report), (std::vector<long>{6, 7}));
}

// Runway and helipad lines carry no airport identifier, so their order in the file decides which
// airport they belong to.
TEST(XplaneAirport, RunwaysAndHelipadsBelongToTheAirportAbove) {
  ParsedFile<AirportRow> apt = parseAptDat(
      "I\n1000 Version - data cycle 2013.10\n\n"
      "100   45.72   1   0 0.00 1 3 0 10   41.9 -087.9 0 0 3 0 0 0 28   41.9 -087.8 0 0 3 0 0 0\n"  // 4: no airport yet
      "1      668 1 0 KORD CHICAGO OHARE INTL\n"                                                    // 5
      "100   45.72   1   0 0.00 1 3 0 10   41.96899478 -087.93153178    0.00   60.96 3  2 1 0 28   41.96906900 "
      "-087.88372800    0.00   67.06 3  2 1 0\n"                         // 6
      "110 2 0.25 150.29 A2 Taxiway\n"                                   // 7: not read
      "100   45.72   1   0 0.00 1 3 0 04R  41.95332800 -087.89941900\n"  // 8
      "101 49 1 08 35.04 -090.80 26 35.05 -090.70\n"                     // 9
      "17 600 0 0 3IL4 [H] Mercy Hospital\n"                             // 10
      "102 H1 41.80 -087.60 0 10 10 1 0 0 0.25 0\n"                      // 11
      "102 H2 41.82 -087.62 0 10 10 1 0 0 0.25 0\n"                      // 12
      "1 x 1 0 BAD Bad elevation\n"                                      // 13
      "102 H1 41.80 -087.60 0 10 10 1 0 0 0.25 0\n"                      // 14: its airport is bad
      "Q 1 2 3\n"                                                        // 15
      "99\n");
  EXPECT_EQ(problemLines(apt.report), (std::vector<long>{4, 8, 13, 14, 15}));
  ASSERT_EQ(apt.rows.size(), 2u);
  const AirportRow& ord = apt.rows[0];
  EXPECT_EQ(ord.ident, "KORD");
  EXPECT_EQ(ord.name, "CHICAGO OHARE INTL");
  EXPECT_EQ(ord.elevation, 668);
  ASSERT_EQ(ord.runwayMidpoints.size(), 2u);
  // A midpoint is the mean of the two ends: 41.96899478 and 41.96906900 give 41.96903189.
  EXPECT_DOUBLE_EQ(ord.runwayMidpoints[0].lat, (41.96899478 + 41.96906900) / 2);
  EXPECT_DOUBLE_EQ(ord.runwayMidpoints[1].lon, (-90.80 + -90.70) / 2);  // the water runway
  EXPECT_EQ(ord.lines.size(), 3u);                                      // header, land and water runway
  EXPECT_EQ(apt.rows[1].code, 17);
  EXPECT_EQ(apt.rows[1].helipads.size(), 2u);
}

// Read from a file a piece at a time, apt.dat gives what it gives whole,
// wherever the pieces end: inside a CR LF, a row or the head.
TEST(XplaneAirport, ReadInPiecesAsWhole) {
  const std::string bytes =
      "I\r\n1000 Version - data cycle 2013.10\r\n\r\n"
      "1      668 1 0 KORD CHICAGO OHARE INTL\r\n"
      "100   45.72   1   0 0.00 1 3 0 10   41.96899478 -087.93153178    0.00   60.96 3  2 1 0 28   41.96906900 "
      "-087.88372800    0.00   67.06 3  2 1 0\r\n"
      "110 2 0.25 150.29 A2 Taxiway\r\n"
      "17 600 0 0 3IL4 [H] Mercy Hospital\r\n"
      "102 H1 41.80 -087.60 0 10 10 1 0 0 0.25 0\r\n"
      "Q 1 2 3\r\n"
      "99\r\n"
      "1 700 0 0 LATE after the end\r\n";
  TestStation dir;
  const std::string path = dir.path("apt.dat");
  dir.write("apt.dat", bytes);
  // Cut just before the "99", keeping the line end of the row ahead of it, then closed with an
  // airport that has no line end. This exercises the leftover line handled after the last read.
  dir.write("short.dat", bytes.substr(0, bytes.find("\r\n99\r\n") + 2) + "1 700 0 0 LAST no end line");
  ParsedFile<AirportRow> whole = parseAptDat(bytes), noEnd = parseAptDat(dir.read("short.dat"));
  ASSERT_EQ(whole.rows.size(), 2u);
  EXPECT_EQ(noEnd.rows.size(), 3u);
  // One byte at a time splits every CR LF and gathers each line over many reads; 1 << 20 bytes
  // takes the whole file in one read.
  for (size_t chunk : {size_t{1}, size_t{2}, size_t{7}, size_t{64}, size_t{1} << 20}) {
    SCOPED_TRACE(chunk);
    for (const auto& [file, expected] : {std::pair{path, &whole}, std::pair{dir.path("short.dat"), &noEnd}}) {
      ParsedFile<AirportRow> piecewise = readAptDat(file, chunk);
      EXPECT_EQ(piecewise.head, expected->head);
      EXPECT_EQ(piecewise.report.lines, expected->report.lines);
      EXPECT_EQ(piecewise.report.ended, expected->report.ended);
      EXPECT_EQ(problemLines(piecewise.report), problemLines(expected->report));
      // Must stop the test on a mismatch, since the loop below indexes both row lists by one
      // count.
      ASSERT_EQ(piecewise.rows.size(), expected->rows.size());
      for (size_t i = 0; i < piecewise.rows.size(); ++i) {
        EXPECT_EQ(piecewise.rows[i].ident, expected->rows[i].ident);
        EXPECT_EQ(piecewise.rows[i].lines, expected->rows[i].lines);
        EXPECT_EQ(piecewise.rows[i].runwayMidpoints.size(), expected->rows[i].runwayMidpoints.size());
        EXPECT_EQ(piecewise.rows[i].helipads.size(), expected->rows[i].helipads.size());
      }
    }
  }
  // The head keeps its CR LF bytes and ends before the blank third line.
  EXPECT_EQ(whole.head, "I\r\n1000 Version - data cycle 2013.10\r\n");
  EXPECT_THROW(readAptDat(dir.path("none.dat")), std::runtime_error);
}

// Cycles start 28 days apart, so the fourteenth starts 13 * 28 = 364 days after the first. From
// 01-02-2020 that is 12-31-2020, still in the year; from 01-10-2013 it falls in January 2014, so
// 2013.14 has no date.
TEST(DataCycle, EffectiveDates) {
  EXPECT_EQ(dataCycle("1000 Version - data cycle 2013.10, build 20131335"), "2013.10");
  // A two-digit year is not taken as a cycle.
  EXPECT_EQ(dataCycle("1000 Version - data cycle 13.10"), "");
  EXPECT_EQ(dataCycle("810 Version"), "");
  struct Case {
    const char* cycle;
    const char* date;
  } cases[] = {
      {"2013.10", "09-19-2013"},
      {"2013.01", "01-10-2013"},
      {"2020.01", "01-02-2020"},
      {"2020.14", "12-31-2020"},  // 2020 had fourteen cycles
      {"2013.14", ""},            // 2013 had thirteen
      {"1998.01", "01-01-1998"},
      {"1998.14", "12-31-1998"},
      {"2013.00", ""},
      {"2013.1x", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(cycleEffectiveDate(c.cycle), c.date) << c.cycle;
}

}  // namespace
}  // namespace wd::navimport
