/*
 * Lays out made-up names, scans the resulting bytes by the planner's rule, and compares the fix
 * text found with the one put in. Small helpers turn a layout into the two byte strings the scan
 * reads, or cut single records out of it. Two tests work in memory; the last writes both files
 * into a test station and reads them back.
 */
#include "navdb/xsctn_writer.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "common/console_harness.h"
#include "common/station_path.h"
#include "navdb/xsctn_record.h"
#include "navdb/xsctn_scan_testing.h"

namespace wd {
namespace {

using testing::findFixText;
using testing::scanXsctnIndex;
using testing::StartRounding;

// DDMMSS DDDMMSS of whole arc-seconds, degrees blank-padded, no DME part.
std::string positionFixText(long lat, long lon) {
  // Latitude must be at least 1 degree and longitude at least 10, because encodeXsctnRecord
  // refuses smaller ones. 152172 is 42 x 3600 + 16 x 60 + 12, which gives "421612".
  char buf[96];
  std::snprintf(buf, sizeof buf, "%2ld%02ld%02ld%3ld%02ld%02ld   ", lat / 3600, lat / 60 % 60, lat % 60, lon / 3600,
                lon / 60 % 60, lon % 60);
  return buf;
}

// n names of five letters starting with the given letter.
std::vector<XsctnEntry> names(char first, int n) {
  std::vector<XsctnEntry> out;
  // The middle letters count in base 26 (27 gives "ABB"), so names come out sorted and are unique
  // up to 17576. Each has its own position, so finding the wrong record shows.
  for (int i = 0; i < n; ++i) {
    std::string name(1, first);
    name += static_cast<char>('A' + i / 676 % 26);
    name += static_cast<char>('A' + i / 26 % 26);
    name += static_cast<char>('A' + i % 26);
    name += 'Q';
    out.push_back({name, positionFixText(150000 + i, 316000 + i)});
  }
  return out;
}

// The two leading records matter to the scan: its starting fraction is taken of the whole file,
// and it reads the base from record 2.
std::string indexBytes(const XsctnLayout& l) { return "     " + padRight(std::to_string(kXsctnBase), 5) + l.index; }

std::string dataBytes(const XsctnLayout& l) { return l.data; }

size_t records(const XsctnLayout& l) { return l.data.size() / kXsctnDataLength; }
// i counts from 0 at the first laid-out entry, which is index record i + 3.
std::string name(const XsctnLayout& l, size_t i) { return l.index.substr(i * kXsctnIndexLength, kXsctnIndexLength); }
std::string record(const XsctnLayout& l, size_t i) { return l.data.substr(i * kXsctnDataLength, kXsctnDataLength); }

TEST(XsctnLayout, EveryNameLiesPastTheRecordItsScanStartsFrom) {
  // Few names before F and many after R: without fillers the names past R
  // start at about 20 % of the index, before the scan's 60 %.
  struct Mix {
    int early, middle, late, last;
  } mixes[] = {{50, 10, 10, 200}, {0, 0, 0, 500}, {300, 20, 20, 20}, {0, 40, 0, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}};
  for (const Mix& m : mixes) {
    std::vector<XsctnEntry> all;
    // One letter for each starting point: B scans from record 3, G from 30 %, N from 40 %, T from
    // 60 %.
    for (auto [c, n] : {std::pair{'B', m.early}, {'G', m.middle}, {'N', m.late}, {'T', m.last}})
      for (XsctnEntry& e : names(c, n)) all.push_back(e);
    XsctnLayout l = layoutXsctn(all);
    std::string index = indexBytes(l), data = dataBytes(l);
    ASSERT_EQ(l.index.size() / kXsctnIndexLength, records(l));
    for (size_t i = 1; i < records(l); ++i) EXPECT_LE(name(l, i - 1), name(l, i));
    for (const XsctnEntry& e : all)
      for (StartRounding r : {StartRounding::kRounded, StartRounding::kTruncated})
        ASSERT_EQ(findFixText(index, data, e.name, r), e.fixText) << e.name << " of mix " << m.early << "/" << m.last;
    // Fillers only where a scan would otherwise miss a name.
    if (m.early == 300) {
      // 360 names make 362 records, and the first T is record 343, far past 0.6 x 362 = 217.
      EXPECT_EQ(l.fillers, 0);
    }
  }
}

TEST(XsctnLayout, WithoutFillersTheScanMissesLateNames) {
  std::vector<XsctnEntry> all = names('B', 50);
  for (XsctnEntry& e : names('T', 200)) all.push_back(e);
  XsctnLayout l = layoutXsctn(all);
  EXPECT_GT(l.fillers, 0);
  // The same index with the fillers taken out.
  XsctnLayout bare;
  for (size_t i = 0; i < records(l); ++i)
    if (name(l, i).find('\x7f') == std::string::npos) {
      bare.index += name(l, i);
      bare.data += record(l, i);
    }
  // TAAAQ is record 53 of 252 here, but 0.6 x 252 rounds to 151, so the scan first looks at record
  // 152.
  EXPECT_EQ(findFixText(indexBytes(bare), dataBytes(bare), "TAAAQ"), "");
  EXPECT_EQ(findFixText(indexBytes(l), dataBytes(l), "TAAAQ"), all[50].fixText);
  // A filler decodes to an unresolved position.
  size_t filler = 50;
  EXPECT_NE(name(l, filler).find('\x7f'), std::string::npos);
  EXPECT_EQ(decodeXsctnRecord(record(l, filler)).substr(6, 7), " 00    ");
}

TEST(XsctnLayout, FilesHoldHeaderBaseAndRecords) {
  TestStation st;
  setStationDir(st.dir());
  XsctnLayout l = layoutXsctn({{"PAPPI", positionFixText(152172, 315386)}, {"AB", positionFixText(3600, 36000)}});
  writeXsctnFiles(l, "1310");
  std::string index = st.read("XSCTN/XSCTN.V"), data = st.read("XSCTN/XSCTN.RAF");
  // AB was handed in second and sorts first. PAPPI is record 4 of 4 and its scan starts near 1.6,
  // so no filler comes between.
  EXPECT_EQ(index, "1310 -12  AB   PAPPI");
  EXPECT_EQ(data.size(), 26u);
  EXPECT_EQ(findFixText(index, data, "PAPPI"), "421612 873626   ");
  EXPECT_EQ(findFixText(index, data, "AB"), " 10000 100000   ");
  // The name is padded to five before comparing, so a prefix does not match.
  EXPECT_EQ(findFixText(index, data, "PAPP"), "");
}

}  // namespace
}  // namespace wd
