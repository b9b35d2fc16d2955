// Carrying the winds table over a rebuild of the database: every record
// stays with its navaid's identifier, checked against the two navaid lists
// read as text here.
#include "tools/navimport/winds_carry.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "common/console_harness.h"
#include "common/station_path.h"
#include "tools/navimport/import.h"
#include "tools/navimport/navdata.h"

namespace wd::navimport {
namespace {

constexpr size_t kRecord = 108;

// List line k (from 1; line 1 stands for the header record) is winds record k.
std::vector<std::string> listLines(const TestStation& s) {
  std::vector<std::string> lines{""};
  std::istringstream in(s.read("OMNI/OMNI.V"));
  std::string head;
  std::getline(in, head);  // the list's scale and offset, not a line of the list
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line.substr(0, line.find(',')));
  }
  return lines;
}

void importInto(const TestStation& s, const Region& r) {
  setStationDir(s.dir());
  importNavData(readNavData(WINGDESK_SAMPLE_DIR), r);
}

// A record that names its navaid and the line it had.
std::string markedRecord(const std::string& id, size_t line) {
  std::string r = id + "@" + std::to_string(line);
  r.resize(kRecord, '.');
  return r;
}

struct Rebuild : testing::Test {
  void SetUp() override {
    importInto(old, Region{0, 90, 0, 180});
    importInto(now, Region{38, 43, 86, 100});
    oldLines = listLines(old);
    std::string table = "20 06 V";
    table.resize(kRecord, ' ');
    for (size_t k = 2; k < oldLines.size(); ++k) table += markedRecord(oldLines[k], k);
    old.write("WINDSALO", table);
  }
  TestStation old, now;
  std::vector<std::string> oldLines;
};

TEST_F(Rebuild, EveryNavaidKeepsItsOwnRecord) {
  WindsCarry c = carryWinds(old.dir(), now.dir(), "21", "07");
  std::vector<std::string> lines = listLines(now);
  std::string table = now.read("WINDSALO");
  ASSERT_EQ(table.size(), (lines.size() - 1) * kRecord);
  EXPECT_EQ(table.substr(0, 7), "20 06 V");
  std::map<std::string, size_t> oldLine;
  for (size_t k = 2; k < oldLines.size(); ++k) oldLine.emplace(oldLines[k], k);
  size_t moved = 0;
  for (size_t k = 2; k < lines.size(); ++k) {
    ASSERT_TRUE(oldLine.count(lines[k])) << lines[k];
    EXPECT_EQ(table.substr((k - 1) * kRecord, kRecord), markedRecord(lines[k], oldLine[lines[k]])) << lines[k];
    moved += oldLine[lines[k]] != k;
  }
  EXPECT_GT(moved, 100u);  // the rebuild did renumber the list
  EXPECT_EQ(c.carried, static_cast<long>(lines.size() - 2));
  EXPECT_EQ(c.added, 0);
  EXPECT_EQ(c.dropped, static_cast<long>(oldLines.size() - lines.size()));
  EXPECT_FALSE(c.scrubbed);
}

TEST_F(Rebuild, UnreadableOldListScrubsTheTable) {
  old.write("OMNI/OMNI.V", "");
  WindsCarry c = carryWinds(old.dir(), now.dir(), "21", "07");
  EXPECT_TRUE(c.scrubbed);
  EXPECT_FALSE(c.why.empty());
  std::string table = now.read("WINDSALO");
  EXPECT_EQ(table.substr(0, 7), "21 07 S");
  EXPECT_EQ(table.find_first_not_of(' ', 7), std::string::npos);
}

TEST_F(Rebuild, NoOldTableWritesNone) {
  old.remove("WINDSALO");
  WindsCarry c = carryWinds(old.dir(), now.dir(), "21", "07");
  EXPECT_FALSE(c.table);
  EXPECT_FALSE(now.exists("WINDSALO"));
}

}  // namespace
}  // namespace wd::navimport
