#include "plan/intersection_positions.h"

#include <cstdint>
#include <memory>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/station_files.h"
#include "navdb/run_indexes.h"
#include "navdb/xsctn_record.h"

namespace wd {

std::unordered_map<std::string, Position> intersectionPositions(const std::vector<std::string>& names) {
  std::unordered_map<std::string, Position> out;
  std::unordered_map<uint64_t, long> wanted;
  auto sieve = std::make_unique<XsctnKeySieve>();
  for (const std::string& n : names) {
    const uint64_t key = xsctnKey(padRight(n, kXsctnIndexLength).data());
    wanted[key] = 0;
    sieve->add(key);
  }
  if (wanted.empty()) return out;
  const std::string& index = runXsctnIndex();
  const long records = static_cast<long>(index.size()) / kXsctnIndexLength;
  size_t left = wanted.size();
  for (long k = 3; k <= records && left > 0; ++k) {
    const uint64_t key = xsctnKey(index.data() + (k - 1) * kXsctnIndexLength);
    if (!sieve->mayHold(key)) continue;
    auto w = wanted.find(key);
    if (w == wanted.end() || w->second != 0) continue;
    w->second = k;
    --left;
  }
  double base = records >= 2 ? roundHalfEven(val(index.substr(kXsctnIndexLength, kXsctnIndexLength))) : 0;
  RecordFile data(kXsctnData, kXsctnDataLength, RecordFile::Access::kReadOnly);
  for (const std::string& n : names) {
    std::string name = trimRight(n);
    long k = wanted[xsctnKey(padRight(name, kXsctnIndexLength).data())];
    double record = static_cast<double>(k) + base + 10;
    if (k == 0 || out.count(name) || record < 1 ||
        record * kXsctnDataLength > static_cast<double>(data.length()))
      continue;
    std::string bytes = data.read(static_cast<long>(record));
    if (!xsctnRecordDamage(bytes).empty()) raise(kBadRecordNumber, name + ": XSCTN.RAF damaged");
    FixValues v = decodeFixText(name, decodeXsctnRecord(bytes));
    if (!v.isDme()) out[name] = v.position;
  }
  return out;
}

}  // namespace wd
