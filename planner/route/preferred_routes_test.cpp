// The preferred-route pool on files the converter wrote.
#include "planner/route/preferred_routes.h"

#include <gtest/gtest.h>

#include "common/console_harness.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "planner/route/route_word.h"
#include "prefconv/prefconv.h"
#include "prefconv/prefconv_testing.h"

namespace wd {
namespace {

// A route word as the form holds it: text from column 1 on the empty word.
std::string word(std::string_view text) {
  // Bytes behind the text keep the empty form's filler, so a word built here compares equal to a
  // full 33-byte row. The text must fit in the word, as the loop does not check.
  std::string w = emptyRouteWord();
  for (size_t i = 0; i < text.size(); ++i) w[i] = text[i];
  return w;
}

// Works on pool files in a temporary station, made by the real converter from old-format records.
// A test that touches the pool calls convert first, because that also sets the station directory
// recallPool and savePool use. Expected bytes are read at literal offsets of 29 and 529, so a
// changed length constant shows up as a failure.
class PoolTest : public ::testing::Test {
 protected:
  // The old pool (index texts and route words), converted by PREFCONV.
  void convert(const std::vector<std::pair<std::string, std::vector<std::string>>>& old) {
    std::string index, routes;
    for (const auto& [pair, words] : old) {
      index += oldIndex(pair);
      std::string field;
      for (const std::string& w : words) field += w;
      routes += oldRoute(static_cast<int16_t>(words.size()), field, ' ');
    }
    // With no old routes the old files are not written at all, and the converter starts a pool of
    // just the header.
    if (!old.empty()) {
      st.write("PREFNAV.V", index);
      st.write("PREFNAV.RTE", routes);
    }
    RunResult r = runConsole(prefconvMain, st, {});
    // A failed ASSERT leaves only this helper, not the test that called it, so the station
    // directory would then stay unset.
    ASSERT_EQ(r.end, RunEnd::kReturned) << r.error;
    setStationDir(st.dir());
  }
  // Records count from 1: record 2 starts at byte 29.
  std::string indexRecord(long k) const { return st.read("PREFNAVX.V").substr(static_cast<size_t>(k - 1) * 29, 29); }
  long indexRecords() const { return static_cast<long>(st.read("PREFNAVX.V").size() / 29); }

  TestStation st;
};

const std::string kOrdDen = poolKey("ORD", "DEN");

TEST_F(PoolTest, KeyIsBothWordsCutOrPaddedToFourteen) {
  EXPECT_EQ(kOrdDen, "ORD           \rDEN           ");
  EXPECT_EQ(poolKey("*CHICAGO AND BEYOND", "%KDEN"), "*CHICAGO AND B\r%KDEN         ");
}

TEST_F(PoolTest, RecallFindsAConvertedRouteAndNeverTheHeader) {
  convert({{"NO DASH", {word("XXX")}}, {"ORD           -DEN", {word("ORD"), word("IRK"), word("DEN")}}});
  std::optional<PoolRoute> route = recallPool(kOrdDen);
  ASSERT_TRUE(route);
  // The text without a dash still takes up record 2, so the route lands in record 3. Its origin is
  // already padded before the dash and must give the same key as a plain ORD-DEN.
  EXPECT_EQ(route->record, 3);
  EXPECT_EQ(route->words, (std::vector<std::string>{word("ORD"), word("IRK"), word("DEN")}));
  EXPECT_FALSE(recallPool(poolKey("DEN", "ORD")));
  // The header's origin is "*" and its destination the date.
  EXPECT_FALSE(recallPool(poolKey("*", "12-20-2026 <r>")));
}

TEST_F(PoolTest, FreshPoolSavesBehindTheHeaderAndRecallsIt) {
  convert({});
  ASSERT_EQ(indexRecords(), 1);
  std::string header = st.read("PREFNAVX.V");
  std::vector<std::string> words{word("ORD"), word("BDF"), word("DEN")};
  ASSERT_TRUE(savePool(kOrdDen, words));
  EXPECT_EQ(st.read("PREFNAVX.V").substr(0, 29), header);
  EXPECT_EQ(indexRecord(2), kOrdDen);
  // Record 2 of the route file: the count byte, then 3 x 33 = 99 bytes of words, then the 0x0D at
  // offset 100.
  std::string route = st.read("PREFNAVX.RTE").substr(529, 529);
  EXPECT_EQ(route[0], '\x03');
  EXPECT_EQ(route.substr(1, 99), words[0] + words[1] + words[2]);
  EXPECT_EQ(route[100], '\r');
  EXPECT_EQ(recallPool(kOrdDen)->words, words);
}

TEST_F(PoolTest, SavingAStoredPairReplacesItsRecord) {
  convert({{"ORD-DEN", {word("ORD"), word("IRK"), word("DEN")}}, {"MCI-STL", {word("MCI"), word("COU"), word("STL")}}});
  std::vector<std::string> again{word("ORD"), word("BDF"), word("MCI"), word("DEN")};
  ASSERT_TRUE(savePool(kOrdDen, again));
  EXPECT_EQ(indexRecords(), 3);
  std::optional<PoolRoute> route = recallPool(kOrdDen);
  ASSERT_TRUE(route);
  // No slot is free, so the pair keeps record 2 and its neighbour stays in record 3, though the
  // new route is one word longer.
  EXPECT_EQ(route->record, 2);
  EXPECT_EQ(route->words, again);
  EXPECT_EQ(recallPool(poolKey("MCI", "STL"))->record, 3);
}

TEST_F(PoolTest, AFreeSlotBeforeTheStoredPairTakesItAndFreesTheOld) {
  convert({{"FREED", {word("XXX")}}, {"ORD-DEN", {word("ORD"), word("IRK"), word("DEN")}}});
  // An old text without a dash is converted to a free slot, which puts one at record 2, ahead of
  // the stored pair in record 3.
  ASSERT_EQ(indexRecord(2)[0], kPoolFreeSlot);
  std::vector<std::string> again{word("ORD"), word("MCI"), word("DEN")};
  ASSERT_TRUE(savePool(kOrdDen, again));
  EXPECT_EQ(indexRecord(2), kOrdDen);
  EXPECT_EQ(indexRecord(3), padRight("\x0E", 29));
  EXPECT_EQ(recallPool(kOrdDen)->words, again);
  // A new pair now fills the freed record.
  ASSERT_TRUE(savePool(poolKey("MCI", "STL"), {word("MCI"), word("COU"), word("STL")}));
  EXPECT_EQ(indexRecord(3), poolKey("MCI", "STL"));
  EXPECT_EQ(indexRecords(), 3);
}

TEST_F(PoolTest, SixteenWordsFillTheRouteField) {
  convert({});
  std::vector<std::string> words;
  for (int i = 0; i < kMaxRouteWords; ++i) words.push_back(word("W" + std::to_string(i)));
  words.back() = word("DEN");
  ASSERT_TRUE(savePool(poolKey("W0", "DEN"), words));
  // 16 x 33 = 528 bytes fill the field exactly, so the 0x0D behind the words is cut off and the
  // record stays at 529 bytes.
  EXPECT_EQ(st.read("PREFNAVX.RTE").size(), 2u * 529);
  EXPECT_EQ(recallPool(poolKey("W0", "DEN"))->words, words);
}

TEST_F(PoolTest, AFullPoolTakesNothing) {
  convert({});
  std::string index = st.read("PREFNAVX.V"), routes = st.read("PREFNAVX.RTE");
  // Fills records 2 to 4999 in both files. A new pair would need record 5000 and is refused, while
  // A4999 already owns the last record allowed and can still be replaced.
  for (int k = 2; k <= 4999; ++k) {
    index += poolKey("A" + std::to_string(k), "B");
    routes += std::string(1, '\x01') + padRight(word("A"), 528);
  }
  st.write("PREFNAVX.V", index);
  st.write("PREFNAVX.RTE", routes);
  EXPECT_FALSE(savePool(kOrdDen, {word("ORD"), word("IRK"), word("DEN")}));
  EXPECT_EQ(st.read("PREFNAVX.V"), index);
  EXPECT_EQ(st.read("PREFNAVX.RTE"), routes);
  // A stored pair is still replaced in its record.
  EXPECT_TRUE(savePool(poolKey("A4999", "B"), {word("ORD"), word("IRK"), word("DEN")}));
  EXPECT_EQ(recallPool(poolKey("A4999", "B"))->words.size(), 3u);
}

TEST_F(PoolTest, ADamagedRouteRecordIsAnErrorNotARoute) {
  convert({{"ORD-DEN", {word("ORD"), word("IRK"), word("DEN")}}});
  // 0 and 17 lie just outside the valid 1..16. Offset 529 is the count byte of record 2.
  for (char count : {'\0', '\x11'}) {
    std::string routes = st.read("PREFNAVX.RTE");
    routes[529] = count;
    st.write("PREFNAVX.RTE", routes);
    EXPECT_EQ(errorOf([] { recallPool(kOrdDen); }), kBadRecordNumber);
  }
  std::string routes = st.read("PREFNAVX.RTE");
  st.write("PREFNAVX.RTE", routes.substr(0, 529));  // the route record is missing
  EXPECT_EQ(errorOf([] { recallPool(kOrdDen); }), kBadRecordNumber);
}

// A cut index must not take a route over its part record: the pool would
// then look whole and the cut go unseen.
TEST_F(PoolTest, AnIndexCutInsideARecordIsAnErrorForSavingAndRecalling) {
  convert({{"ORD-DEN", {word("ORD"), word("IRK"), word("DEN")}}});
  std::string index = st.read("PREFNAVX.V");
  // Two records make 58 bytes; 48 remain, one whole record and 19 bytes of the next. That
  // remainder raises the error before savePool writes, so the file must come out unchanged.
  st.write("PREFNAVX.V", index.substr(0, index.size() - 10));
  std::string cut = st.read("PREFNAVX.V");
  EXPECT_EQ(errorOf([] { savePool(poolKey("ORD", "MCI"), {word("ORD"), word("IRK"), word("MCI")}); }),
            kBadRecordNumber);
  EXPECT_EQ(errorOf([] { recallPool(kOrdDen); }), kBadRecordNumber);
  EXPECT_EQ(st.read("PREFNAVX.V"), cut);
}

}  // namespace
}  // namespace wd
