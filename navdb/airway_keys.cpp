#include "navdb/airway_keys.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/text_file.h"
#include "navdb/navdb_paths.h"
#include "navdb/tlu.h"

namespace wd {
namespace {

[[noreturn]] void corrupt(const std::string& what) { raise(kBadRecordNumber, "VICTORX.### " + what); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string airwayKey(std::string_view name, int keyOffset) {
  std::string n = trimRight(name);
  if (n.size() < 2 || !isLetter(n[0])) return {};
  size_t i = 1;
  // The loop stops once the number passes 999, so a long run of digits cannot overflow the int.
  int number = 0;
  while (i < n.size() && isDigit(n[i]) && number <= 999) number = number * 10 + (n[i++] - '0');
  if (i == 1 || number < 1 || number > 999) return {};
  char suffix = i < n.size() && isLetter(n[i]) ? n[i] : ' ';
  int first = number % 100 + keyOffset;
  if (first < 1 || first > 255) return {};
  std::string key;
  key += static_cast<char>(first);
  key += number > 99 ? static_cast<char>(number / 100) : ' ';
  key += suffix;
  return key;
}

bool AirwayKeyList::continues(int entry) const {
  if (entry < 1 || entry >= static_cast<int>(keys.size())) return false;
  const std::string& k = keys[static_cast<size_t>(entry)];
  return !k.empty() && k.back() == '=';
}

AirwayKeyList readAirwayKeyList() {
  TextInput in(kAirwayKeyList);
  std::vector<std::string> lines;
  while (!in.eof()) lines.push_back(in.readLine());
  if (lines.size() < 3) corrupt("too short");
  if (lines[0].empty()) corrupt("line 1 is empty");
  AirwayKeyList list;
  list.keyOffset = static_cast<uint8_t>(lines[0][0]) + 18;
  list.line2 = val(lines[1]);
  double v = val(lines.back());
  // Checked before the cast, because converting a NaN or an oversized double to int is undefined.
  if (!std::isfinite(v) || std::fabs(v) > 1e6) corrupt("last line out of range");
  list.lastValue = static_cast<int>(v);
  list.keys.reserve(lines.size() - 2);
  // The placeholder makes index and entry number agree: the third line becomes keys[1].
  list.keys.emplace_back();
  for (size_t i = 2; i + 1 < lines.size(); ++i) list.keys.push_back(lines[i]);
  list.jetLast = static_cast<int>(list.keys.size()) - 1;
  list.victorLast = list.lastValue - list.keyOffset;
  if (list.victorLast < 0 || list.victorLast > list.jetLast) corrupt("Victor range outside the key lines");
  return list;
}

int findAirwayEntry(const AirwayKeyList& list, std::string_view name, int from) {
  std::string key = airwayKey(name, list.keyOffset);
  if (key.empty()) return 0;
  // Q routes are keyed with the Jet routes, T routes with the Victor airways.
  bool jet = !name.empty() && (name[0] == 'J' || name[0] == 'Q');
  int first = jet ? list.victorLast + 1 : 1;
  int last = jet ? list.jetLast : list.victorLast;
  return tlu(3, key, list.keys, std::max(first, from), last);
}

}  // namespace wd
