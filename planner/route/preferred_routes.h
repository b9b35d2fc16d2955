// The preferred-route pool: PREFNAVX.V (the index of origin and destination
// keys) and PREFNAVX.RTE (the routes), record k of one belonging to record k
// of the other. Record 1 of each is the converter's header.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wd {

inline constexpr int kPoolIndexLength = 29;
inline constexpr int kPoolRouteLength = 529;
inline constexpr int kPoolKeyWidth = 14;
inline constexpr long kPoolRecordLimit = 5000;  // records 1 .. 4999
inline constexpr char kPoolFreeSlot = '\x0E';

// OPENPOOL's key: the first word's text + 0x0D + the last word's, each cut
// or blank-padded to 14 characters. Words are as route entry reads them
// (leading blanks gone).
std::string poolKey(const std::string& firstWord, const std::string& lastWord);

struct PoolRoute {
  long record = 0;
  std::vector<std::string> words;  // the form's rows, 33 bytes each
};

// RECALLPOOL: the route stored under the key; nothing when the pair is not
// in the pool. A route record that is missing or whose count is not 1..16
// is a damaged pool (error 63).
std::optional<PoolRoute> recallPool(const std::string& key);

// SAVEPOOL: stores the form rows (1..16 of 33 bytes) under the key. A pair
// already in the pool is replaced in place, or moved to a free slot that
// lies before it (its old record becomes free), so that a key is never
// stored twice. False, with nothing written, when the route would need
// record 5000 or later.
bool savePool(const std::string& key, const std::vector<std::string>& rows);

}  // namespace wd
