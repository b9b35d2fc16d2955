#include "planner/log/fix_line.h"

#include "common/numbers.h"

namespace wd {

std::string numberField(long v, size_t width) {
  std::string digits = std::to_string(v);
  return digits.size() > width ? std::string(width, '*') : padLeft(digits, width);
}

std::string planLine(const FixLine& f) {
  std::string heading = f.name == "------" ? std::string(8, '-') : f.headingSpeed;
  std::string line;
  line.reserve(100 + f.restriction.size());
  line += kCondensedOn;
  line += heading;
  line += kDoubleWidthOn;
  line += f.name + "{" + f.course + "}" + kMarkDoubleOff + f.second + f.marker;
  line += kMarkDoubleOff;
  line += f.segment + "|" + kMarkDoubleOn + f.toDme + "-" + f.fromDme + kMarkDoubleOff + "|" + f.fromRadial +
          "-" + f.toRadial;
  line += "|";
  line += kMarkDoubleOn;
  line += f.elapsed + kMarkDoubleOff + "|" + f.altitude + "|" + f.rateAverage + "|" + f.placeholder + "|" +
          f.restriction;
  return line;
}

std::string listLine(const FixLine& f) {
  const std::string bar = "\xb3", half = "\xde";
  return "." + left(withoutControls(f.name), 3) + "  " + f.frequency + bar + f.course + half + f.second +
         f.marker + f.segment + half + f.toDme + "-" + f.fromDme + half + f.fromRadial + "-" + f.toRadial + half +
         f.elapsed + half + withoutControls(f.restriction);
}

std::string withoutControls(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\x0e': case '\x0f': case '\x12': case '\x14':
      case '\x8e': case '\x8f': case '\x92': case '\x94': break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace wd
