/*
 * Turns names into positions in two steps: one search of the index for all the names together,
 * then a read of the data record of a name it found. The search result runs parallel to the names,
 * so one subscript serves both.
 */
#include "plan/intersection_positions.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/station_files.h"
#include "navdb/run_indexes.h"
#include "navdb/xsctn_record.h"

namespace wd {

std::unordered_map<std::string, Position> intersectionPositions(const std::vector<std::string>& names) {
  std::unordered_map<std::string, Position> out;
  if (names.empty()) return out;
  const std::string& index = runXsctnIndex();
  const long records = static_cast<long>(index.size()) / kXsctnIndexLength;
  const std::vector<long> found = xsctnIndexRecords(index, names, false);
  double base = records >= 2 ? roundHalfEven(val(index.substr(kXsctnIndexLength, kXsctnIndexLength))) : 0;
  RecordFile data(kXsctnData, kXsctnDataLength, RecordFile::Access::kReadOnly);
  for (size_t i = 0; i < names.size(); ++i) {
    std::string name = trimRight(names[i]);
    long k = found[i];
    // With base 200, index record 5 leads to data record 215.
    double record = static_cast<double>(k) + base + 10;
    // Zero means the name was not found, and a name already placed is not read again. The range is
    // tested on the double, before the cast to long.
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
