#include "charter/airway_lines.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "navdb/airway_keys.h"
#include "navdb/airway_reader.h"
#include "navdb/airway_stream.h"
#include "navdb/run_indexes.h"
#include "navdb/xsctn_lookup.h"
#include "navdb/xsctn_record.h"

namespace wd {
namespace {

// The name a key line stands for: letter, number, suffix.
std::string airwayName(const AirwayKeyList& list, int entry) {
  const std::string& key = list.keys[static_cast<size_t>(entry)];
  if (key.size() < 3) return {};
  int number = static_cast<unsigned char>(key[0]) - list.keyOffset;
  if (key[1] != ' ') number += 100 * static_cast<unsigned char>(key[1]);
  std::string name = std::string(1, entry <= list.victorLast ? 'V' : 'J') + std::to_string(number);
  if (key[2] != ' ' && key[2] != '=') name += key[2];
  return name;
}

uint64_t nameKey(std::string_view name) {
  uint64_t k = 0;
  for (char c : name) k = k << 8 | static_cast<unsigned char>(c);
  return k;
}

// The positions of the named intersections the file holds, one pass.
std::unordered_map<uint64_t, GeoPoint> intersections(const std::unordered_map<uint64_t, int>& wanted) {
  std::unordered_map<uint64_t, GeoPoint> out;
  const std::string& index = runXsctnIndex();
  const long records = static_cast<long>(index.size()) / kXsctnIndexLength;
  double base = records >= 2 ? roundHalfEven(val(index.substr(kXsctnIndexLength, kXsctnIndexLength))) : 0;
  RecordFile data(kXsctnData, kXsctnDataLength, RecordFile::Access::kReadOnly);
  const long dataRecords = data.length() / kXsctnDataLength;
  for (long k = 3; k <= records; ++k) {
    std::string_view name = std::string_view(index).substr(static_cast<size_t>((k - 1) * kXsctnIndexLength),
                                                           kXsctnIndexLength);
    uint64_t key = nameKey(name);
    if (!wanted.count(key) || out.count(key)) continue;
    long record = static_cast<long>(static_cast<double>(k) + base + 10);
    if (record < 1 || record > dataRecords) continue;
    std::string bytes = data.read(record);
    if (!xsctnRecordDamage(bytes).empty()) continue;
    FixValues v = decodeFixText(name, decodeXsctnRecord(bytes));
    if (v.isDme()) continue;
    out[key] = {v.position.latitude / 3600.0, -v.position.longitude / 3600.0};
  }
  return out;
}

// The airway files read once: an entry's stream is its records between its
// pointer and the next, as LOADENTRY joins them; "" for an entry whose
// pointers do not fit the file.
struct AirwayFiles {
  std::string pointers = readWholeFile(std::string(kAirwayStem) + "V");
  std::string data = readWholeFile(std::string(kAirwayStem) + "RAF");
  std::string stream(int entry) const {
    size_t at = static_cast<size_t>(entry - 1) * 2;
    if (entry < 1 || at + 4 > pointers.size()) return {};
    long first = pointerValue(std::string_view(pointers).substr(at, 2));
    long end = pointerValue(std::string_view(pointers).substr(at + 2, 2));
    if (first < 1 || end <= first || static_cast<size_t>(end - 1) * kAirwayRecordLength > data.size()) return {};
    return data.substr(static_cast<size_t>(first - 1) * kAirwayRecordLength,
                       static_cast<size_t>(end - first) * kAirwayRecordLength);
  }
};

}  // namespace

std::vector<AirwayLine> readAirwayLines(const Extent& shown, const NavaidPositions& navaids) {
  std::vector<AirwayLine> out;
  AirwayKeyList list;
  std::optional<AirwayFiles> files;
  try {
    if (!fileExists(kAirwayKeyList)) return out;
    list = readAirwayKeyList();
    files.emplace();
  } catch (const RuntimeError&) {
    return out;
  }
  // Each entry's tokens: "$" + a navaid, "<" + an intersection's 5-character
  // name, "'" a crossover.
  std::vector<std::pair<std::string, std::vector<std::string>>> entries;
  std::unordered_map<uint64_t, int> wanted;
  for (int e = 1; e <= list.jetLast && e < static_cast<int>(list.keys.size()); ++e) {
    try {
      std::string stream = files->stream(e);
      if (stream.empty()) continue;
      // Each token takes two bytes of the stream at least, and the COMBO
      // pieces a split inserts are short: room enough, or the entry is left out.
      AirwayTokens tokens(static_cast<int>(stream.size()) / 2 + 200);
      if (splitStream(std::move(stream), tokens).result != SplitResult::kDone) continue;
      std::vector<std::string> fixes;
      for (int t = 1; t <= tokens.t && t < static_cast<int>(tokens.place.size()); ++t) {
        const std::string& token = tokens.place[static_cast<size_t>(t)];
        if (token.empty()) continue;
        if (token[0] == '<' && token.size() >= 6) wanted[nameKey(token.substr(1, 5))] = 1;
        if (token[0] == '$' || token[0] == '<' || token[0] == '\'') fixes.push_back(token);
      }
      entries.push_back({airwayName(list, e), std::move(fixes)});
    } catch (const RuntimeError&) {
    }
  }
  std::unordered_map<uint64_t, GeoPoint> placed;
  try {
    placed = intersections(wanted);
  } catch (const RuntimeError&) {
  }
  for (auto& [name, fixes] : entries) {
    AirwayLine line{name, {}};
    auto finish = [&] {
      bool inside = false;
      for (const GeoPoint& p : line.points) inside = inside || shown.contains(p);
      if (inside && line.points.size() >= 2) out.push_back(line);
      line.points.clear();
    };
    for (const std::string& token : fixes) {
      if (token[0] == '\'') {
        finish();
        continue;
      }
      if (token[0] == '$') {
        auto n = navaids.find(trimRight(token.substr(1)));
        if (n != navaids.end()) line.points.push_back(n->second);
      } else {
        auto x = placed.find(nameKey(token.substr(1, 5)));
        if (x != placed.end()) line.points.push_back(x->second);
      }
    }
    finish();
  }
  return out;
}

}  // namespace wd
