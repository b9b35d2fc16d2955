// Fix names of up to 7 bytes as one number, and a table keyed by such
// numbers: the router's graph looks names up tens of thousands of times a
// run, and a string hash per look-up is most of its cost.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wd {

// The name's bytes with its length in the top byte; 0 for a longer name.
inline uint64_t packedFix(std::string_view name) {
  if (name.size() > 7) return 0;
  uint64_t key = static_cast<uint64_t>(name.size()) << 56;
  for (size_t i = 0; i < name.size(); ++i) key |= static_cast<uint64_t>(static_cast<unsigned char>(name[i])) << (8 * i);
  return key;
}

inline size_t packedSize(uint64_t key) { return static_cast<size_t>(key >> 56); }

inline std::string unpackedFix(uint64_t key) {
  std::string name(packedSize(key), ' ');
  for (size_t i = 0; i < name.size(); ++i) name[i] = static_cast<char>(key >> (8 * i));
  return name;
}

// Open addressing over a power-of-two table, never more than half full.
// Keys are not 0 (0 marks a free slot).
template <class Value>
class PackedMap {
 public:
  explicit PackedMap(size_t expected = 0) { rehash(expected); }

  Value* find(uint64_t key) {
    for (size_t i = slot(key);; i = (i + 1) & mask_) {
      if (keys_[i] == key) return &values_[i];
      if (keys_[i] == 0) return nullptr;
    }
  }
  const Value* find(uint64_t key) const { return const_cast<PackedMap*>(this)->find(key); }

  // The value of key, made from `made` when the key is new; true then.
  std::pair<Value*, bool> tryEmplace(uint64_t key, const Value& made) {
    if (2 * (size_ + 1) > keys_.size()) rehash(keys_.size());
    for (size_t i = slot(key);; i = (i + 1) & mask_) {
      if (keys_[i] == key) return {&values_[i], false};
      if (keys_[i] == 0) {
        keys_[i] = key;
        values_[i] = made;
        ++size_;
        return {&values_[i], true};
      }
    }
  }

  size_t size() const { return size_; }

 private:
  size_t slot(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_); }

  void rehash(size_t expected) {
    size_t capacity = 16;
    int bits = 4;
    while (capacity < 2 * expected + 2) capacity *= 2, ++bits;
    std::vector<uint64_t> keys(capacity, 0);
    std::vector<Value> values(capacity);
    keys.swap(keys_);
    values.swap(values_);
    mask_ = capacity - 1;
    shift_ = 64 - bits;
    size_ = 0;
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i] != 0) tryEmplace(keys[i], values[i]);
  }

  std::vector<uint64_t> keys_;
  std::vector<Value> values_;
  size_t mask_ = 0;
  int shift_ = 0;
  size_t size_ = 0;
};

}  // namespace wd
