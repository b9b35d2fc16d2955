/*
 * Makes the damaged bytes of a file from its sound ones without touching the disk. The file's name
 * matters in two ways: it seeds the random bytes, and through the table of record lengths it
 * decides whether a record or a text line is repeated.
 */
#include "tools/damagematrix/damages.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <random>

namespace wd::matrix {
namespace {

std::string upperBaseName(std::string_view name) {
  size_t slash = name.find_last_of("/\\");
  std::string base(slash == std::string_view::npos ? name : name.substr(slash + 1));
  // Passed as unsigned char because toupper is undefined for negative values other than EOF.
  for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return base;
}

// The line that holds the middle byte, with its line end: where a record of
// a text file is repeated.
std::string repeatMiddleLine(const std::string& b) {
  // In 20 bytes of four 5-byte lines the search starts at byte 10 and finds the line end at 9, so
  // the third line, bytes 10 to 14, is repeated. Without an earlier line end the first line is
  // taken.
  size_t start = b.rfind('\n', b.size() / 2);
  start = start == std::string::npos ? 0 : start + 1;
  size_t end = b.find('\n', start);
  end = end == std::string::npos ? b.size() : end + 1;
  return b.substr(0, end) + b.substr(start, end - start) + b.substr(end);
}

std::string repeatMiddleRecord(const std::string& b, size_t length) {
  size_t records = b.size() / length;
  // A file shorter than one record is doubled whole.
  if (records == 0) return b + b;
  // With 18 bytes and a length of 6 there are three records; the one at 6 is repeated, and bytes
  // after the last whole record stay at the end.
  size_t at = records / 2 * length;
  return b.substr(0, at + length) + b.substr(at);
}

}  // namespace

const char* damageName(Damage d) {
  switch (d) {
    case Damage::kEmpty: return "empty";
    case Damage::kHalf: return "half";
    case Damage::kRandom: return "random";
    case Damage::kRepeated: return "repeat";
    case Damage::kAllFF: return "0xFF";
  }
  return "?";
}

int recordLengthOf(std::string_view name) {
  struct Known {
    const char* name;
    int length;
  };
  static const Known known[] = {
      {"OMNI.RAF", 16},  {"OMNI.MAG", 17},    {"AIRPORT.RRR", 6},  {"AIRPORT.EEE", 2}, {"AIRPORT.SSS", 28},
      {"XSCTN.V", 5},    {"XSCTN.RAF", 13},   {"TCA.DB", 1},       {"TOPO.DB", 1},     {"W.V", 4},
      {"W.RAF", 2},      {"WINDSALO", 108},   {"VICTORX.V", 2},    {"VICTORX.RAF", 18}, {"COMBO.V", 2},
      {"COMBO.RAF", 12}, {"FBOWEATH.DAT", 80}, {"PREFNAV.V", 35},  {"PREFNAV.RTE", 726}, {"J12.###", 2},
      {"V12.###", 2},    {"PASTE", 28},
  };
  std::string base = upperBaseName(name);
  for (const Known& k : known)
    if (base == k.name) return k.length;
  // A name that is not in the table is treated as text.
  return 0;
}

std::string damaged(std::string_view name, const std::string& bytes, Damage d) {
  switch (d) {
    case Damage::kEmpty: return {};
    case Damage::kHalf: return bytes.substr(0, bytes.size() / 2);
    case Damage::kRandom: {
      // Seeded by the upper-case base name alone, so the sound bytes affect only how many random
      // bytes are made.
      std::mt19937 gen(static_cast<unsigned>(std::hash<std::string>{}(upperBaseName(name))));
      std::string out(bytes.size(), '\0');
      for (char& c : out) c = static_cast<char>(gen() & 0xff);
      return out;
    }
    case Damage::kRepeated: {
      int length = recordLengthOf(name);
      return length > 0 ? repeatMiddleRecord(bytes, static_cast<size_t>(length)) : repeatMiddleLine(bytes);
    }
    case Damage::kAllFF: return std::string(bytes.size(), '\xff');
  }
  return bytes;
}

}  // namespace wd::matrix
