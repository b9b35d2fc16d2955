/*
 * Checks the five damages on a short text list and the repeat on a record file, with results
 * worked out by hand.
 */
#include "tools/damagematrix/damages.h"

#include <gtest/gtest.h>

namespace wd::matrix {
namespace {

TEST(Damages, EachWayFromTheSoundBytes) {
  const std::string list = "1,1\r\nABC\r\nJOT\r\nORD\r\n";
  EXPECT_EQ(damaged("OMNI/OMNI.V", list, Damage::kEmpty), "");
  // The list has 20 bytes, so half ends just after the line ABC.
  EXPECT_EQ(damaged("OMNI/OMNI.V", list, Damage::kHalf), list.substr(0, 10));
  EXPECT_EQ(damaged("OMNI/OMNI.V", list, Damage::kRepeated), "1,1\r\nABC\r\nJOT\r\nJOT\r\nORD\r\n");
  EXPECT_EQ(damaged("OMNI/OMNI.V", list, Damage::kAllFF), std::string(list.size(), '\xff'));
  const std::string random = damaged("OMNI/OMNI.V", list, Damage::kRandom);
  EXPECT_EQ(random.size(), list.size());
  EXPECT_NE(random, list);
  // Lower case must give the same bytes, as the seed ignores case.
  EXPECT_EQ(damaged("omni/omni.v", list, Damage::kRandom), random) << "the same bytes on every run";

  // A record file repeats its middle record, whole.
  EXPECT_EQ(recordLengthOf("AIRPORT/airport.rrr"), 6);
  // Of three 6-byte records the second is doubled.
  EXPECT_EQ(damaged("AIRPORT/AIRPORT.RRR", "aaaaaabbbbbbcccccc", Damage::kRepeated), "aaaaaabbbbbbbbbbbbcccccc");
  EXPECT_EQ(recordLengthOf("OMNI/OMNI.V"), 0);
}

}  // namespace
}  // namespace wd::matrix
