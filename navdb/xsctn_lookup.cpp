#include "navdb/xsctn_lookup.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/station_path.h"
#include "navdb/run_indexes.h"
#include "navdb/xsctn_record.h"

namespace wd {
namespace {

std::string_view indexRecord(std::string_view index, long k) {
  return index.substr(static_cast<size_t>((k - 1) * kXsctnIndexLength), kXsctnIndexLength);
}

// A radial text's value, kept inside a range that no check lets through.
int radialValue(std::string_view text) {
  double v = roundHalfEven(val(text));
  if (v > 99999) return 99999;
  if (v < -99999) return -99999;
  return static_cast<int>(v);
}

}  // namespace

float xsctnStartFraction(std::string_view key) {
  if (key > "R    ") return 0.6f;
  if (key > "M    ") return 0.4f;
  if (key > "F    ") return 0.3f;
  return 0;
}

long xsctnStartRecord(std::string_view key, long indexBytes) {
  float f = xsctnStartFraction(key);
  if (f == 0) return 2;
  float records = static_cast<float>(indexBytes) / static_cast<float>(kXsctnIndexLength);
  auto start = static_cast<long>(roundHalfEven(static_cast<double>(f * records)));
  return start < 2 ? 2 : start;
}

namespace {

// The five bytes of a name record as one number, and a sieve of the numbers
// a pass over the whole index wants: most records are passed over at a
// glance, without a look in a hash table.
uint64_t recordKey(const char* record) {
  uint64_t v = 0;
  std::memcpy(&v, record, 5);
  return v;
}

struct KeySieve {
  std::bitset<1 << 16> bits;
  static size_t slot(uint64_t key) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ULL) >> 48); }
  void add(uint64_t key) { bits.set(slot(key)); }
  bool mayHold(uint64_t key) const { return bits.test(slot(key)); }
};

// The fix text of the name found at index record k, from its data record;
// XSCTN.RAF is opened at the first record wanted.
std::string matchedFixText(const std::string& index, std::optional<RecordFile>& data, long k) {
  const long records = static_cast<long>(index.size()) / kXsctnIndexLength;
  double base = records >= 2 ? roundHalfEven(val(indexRecord(index, 2))) : 0;
  double record = static_cast<double>(k) + base + 10;
  if (record < 1 || record > 1e9) raise(kBadRecordNumber, "XSCTN.RAF record outside the file");
  if (!data) data.emplace(kXsctnData, kXsctnDataLength, RecordFile::Access::kReadOnly);
  std::string bytes = data->read(static_cast<long>(record));
  std::string why = xsctnRecordDamage(bytes);
  if (!why.empty()) raise(kBadRecordNumber, "XSCTN.RAF record " + std::to_string(static_cast<long>(record)) + ": " + why);
  return decodeXsctnRecord(bytes);
}

}  // namespace

XsctnMatch scanXsctn(std::string_view name) {
  std::string key = padRight(name, kXsctnIndexLength);
  const std::string& index = runXsctnIndex();
  const long records = static_cast<long>(index.size()) / kXsctnIndexLength;

  XsctnMatch match;
  // The first record at or after the one past the start that holds the key:
  // a search of the bytes, taking only hits on a record's first byte.
  const std::string_view whole(index.data(), static_cast<size_t>(records) * kXsctnIndexLength);
  size_t at = static_cast<size_t>(xsctnStartRecord(key, static_cast<long>(index.size()))) * kXsctnIndexLength;
  while ((at = whole.find(key, at)) != std::string_view::npos) {
    if (at % kXsctnIndexLength == 0) {
      match.indexRecord = static_cast<long>(at / kXsctnIndexLength) + 1;
      break;
    }
    ++at;
  }
  if (match.indexRecord == 0) return match;
  std::optional<RecordFile> data;
  match.fixText = matchedFixText(index, data, match.indexRecord);
  return match;
}

std::vector<long> xsctnIndexRecords(const std::string& index, const std::vector<std::string>& names,
                                    bool fromStartRecord) {
  std::vector<long> out(names.size());
  if (names.empty()) return out;
  const size_t records = index.size() / kXsctnIndexLength;
  // Each key's first record (from 0) it may be found at, and the record
  // (from 1) it is found at, 0 until then.
  struct Wanted {
    size_t start = 2;
    long found = 0;
  };
  std::unordered_map<uint64_t, Wanted> wanted;
  auto sieve = std::make_unique<KeySieve>();
  size_t first = records;
  std::vector<uint64_t> keys;
  keys.reserve(names.size());
  for (const std::string& n : names) {
    std::string key = padRight(n, kXsctnIndexLength);
    Wanted w;
    if (fromStartRecord) w.start = static_cast<size_t>(xsctnStartRecord(key, static_cast<long>(index.size())));
    keys.push_back(recordKey(key.data()));
    wanted.emplace(keys.back(), w);
    sieve->add(keys.back());
    first = std::min(first, w.start);
  }
  size_t left = wanted.size();
  for (size_t r = first; r < records && left > 0; ++r) {
    const uint64_t key = recordKey(index.data() + r * kXsctnIndexLength);
    if (!sieve->mayHold(key)) continue;
    auto it = wanted.find(key);
    if (it == wanted.end() || it->second.found != 0 || r < it->second.start) continue;
    it->second.found = static_cast<long>(r) + 1;
    --left;
  }
  for (size_t i = 0; i < names.size(); ++i) out[i] = wanted[keys[i]].found;
  return out;
}

std::vector<XsctnMatch> scanXsctnAll(const std::vector<std::string>& names) {
  std::vector<XsctnMatch> out(names.size());
  if (names.empty()) return out;
  const std::string& index = runXsctnIndex();
  std::vector<long> found = xsctnIndexRecords(index, names, true);
  std::optional<RecordFile> data;
  for (size_t i = 0; i < names.size(); ++i) {
    if (found[i] == 0) continue;
    out[i].indexRecord = found[i];
    out[i].fixText = matchedFixText(index, data, found[i]);
  }
  return out;
}

Position positionFromText(std::string_view text) {
  std::string t = padRight(text, 14);
  auto part = [&](long at, long n) { return val(mid(t, at, n)); };
  Position p;
  p.latitude = static_cast<float>(part(1, 2) * 3600 + part(3, 2) * 60 + part(5, 2));
  p.longitude = static_cast<float>(part(8, 3) * 3600 + part(11, 2) * 60 + part(13, 2));
  return p;
}

FixValues decodeFixText(std::string_view name, std::string_view fixText) {
  FixValues v;
  v.name = padRight(name, kXsctnIndexLength);
  v.fixText = padRight(fixText, kFixTextLength);
  v.dmeText = v.fixText.substr(13, 3);
  if (!v.isDme()) {
    v.positionText = v.fixText.substr(0, 13);
    v.position = positionFromText(v.fixText.substr(0, 6) + "\xb3" + v.fixText.substr(6, 7));
    v.radialText = "   ";
    v.navaid = "   ";
    return v;
  }
  v.dmeMetres = static_cast<float>(val(v.dmeText) * 1852);
  v.radialText = v.fixText.substr(7, 3);
  v.radial = radialValue(v.radialText);
  v.navaid = v.fixText.substr(10, 3);
  v.valid = v.radial >= 0 && v.radial <= 360 && v.navaid != "   " && v.dmeMetres >= 0;
  return v;
}

}  // namespace wd
