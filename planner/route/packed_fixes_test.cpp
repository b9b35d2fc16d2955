#include "planner/route/packed_fixes.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace wd {
namespace {

TEST(PackedFixes, NamesOfUpToSevenBytesComeBackAndLongerOnesAreNone) {
  for (const std::string& name : std::vector<std::string>{"A", "VKZ", "ABCDE", "ABC\x01" "123", std::string("A\0B", 3), "  X"}) {
    ASSERT_NE(packedFix(name), 0u) << name;
    EXPECT_EQ(unpackedFix(packedFix(name)), name);
    EXPECT_EQ(packedSize(packedFix(name)), name.size());
  }
  EXPECT_EQ(packedFix("ABCDEFGH"), 0u);
  // The length tells apart names that differ only by trailing zero bytes.
  EXPECT_NE(packedFix("AB"), packedFix(std::string("AB\0", 3)));
}

// Against std::map over enough keys to grow the table several times, with
// keys that share their low bytes.
TEST(PackedFixes, TheTableFindsWhatWasPutAndNothingElse) {
  PackedMap<int> table;
  std::map<uint64_t, int> reference;
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    uint64_t key = (random() % 3 == 0 ? random() << 32 : random() % 5000) | 1;
    auto [value, added] = table.tryEmplace(key, i);
    auto [it, refAdded] = reference.try_emplace(key, i);
    ASSERT_EQ(added, refAdded);
    ASSERT_EQ(*value, it->second);
  }
  EXPECT_EQ(table.size(), reference.size());
  for (auto [key, value] : reference) {
    const int* found = table.find(key);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, value);
  }
  for (int i = 0; i < 1000; ++i) {
    uint64_t key = random() << 1;  // even: none was put
    EXPECT_EQ(table.find(key), nullptr);
  }
}

}  // namespace
}  // namespace wd
