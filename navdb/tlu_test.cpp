#include "navdb/tlu.h"

#include <gtest/gtest.h>

#include <vector>

#include "navdb/navaid_records.h"

namespace wd {
namespace {

const std::vector<std::string> kList = {"unused", "ABC", "ABD", "AB", "ORD", "ABC"};

TEST(Tlu, ContractCases) {
  struct Case {
    int m;
    const char* key;
    int first, last, want;
  };
  const Case cases[] = {
      {0, "ABC", 1, 5, 1},   // the first of two equal entries
      {0, "ABC", 2, 5, 5},   // the absolute index, not an offset from first
      {0, "AB", 1, 5, 3},    // m = 0 wants equality, not a prefix
      {2, "ABX", 1, 5, 1},   // m = 2 compares "AB" only
      {2, "ABX", 4, 5, 5},
      {5, "ABD", 1, 5, 2},   // m longer than the key: the key's length
      {3, "AB", 1, 5, 1},    // key shorter than m: its 2 characters
      {1, "O", 1, 5, 4},
      {0, "XYZ", 1, 5, 0},   // none
      {0, "ORD", 5, 4, 0},   // last < first
      {0, "ORD", 1, 99, 4},  // a range past the list is clipped
      {0, "unused", 0, 5, 0},  // index 0 is never an answer
  };
  for (const Case& c : cases)
    EXPECT_EQ(tlu(c.m, c.key, kList, c.first, c.last), c.want) << c.m << " " << c.key << " " << c.first;
}

TEST(Tlu, CommunicationTableCodes) {
  const auto& table = commTable();
  EXPECT_EQ(tlu(1, "d", table, 1, 28), 28);
  EXPECT_EQ(tlu(1, "1", table, 1, 28), 1);
  EXPECT_EQ(tlu(1, "D", table, 1, 28), 18);  // letter case matters
  EXPECT_EQ(tlu(1, " ", table, 1, 28), 0);   // the "none" entry 0 is not searched
}

}  // namespace
}  // namespace wd
