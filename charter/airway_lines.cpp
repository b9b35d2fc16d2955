#include "charter/airway_lines.h"

#include <optional>
#include <unordered_map>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "navdb/airway_keys.h"
#include "navdb/airway_reader.h"
#include "navdb/airway_stream.h"
#include "plan/intersection_positions.h"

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
  std::vector<std::string> wanted;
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
        if (token[0] == '<' && token.size() >= 6) wanted.push_back(trimRight(token.substr(1, 5)));
        if (token[0] == '$' || token[0] == '<' || token[0] == '\'') fixes.push_back(token);
      }
      entries.push_back({airwayName(list, e), std::move(fixes)});
    } catch (const RuntimeError&) {
    }
  }
  std::unordered_map<std::string, Position> placed;
  try {
    placed = intersectionPositions(wanted);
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
        auto x = placed.find(trimRight(token.substr(1, 5)));
        if (x != placed.end()) line.points.push_back({x->second.latitude / 3600.0, -x->second.longitude / 3600.0});
      }
    }
    finish();
  }
  return out;
}

}  // namespace wd
