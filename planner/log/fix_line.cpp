/*
 * Formats one FixLine as a printer line and as a screen line. Both take their numeric columns from
 * columnsOf, so widths and blanks agree between them. planLine adds the printer's controls, while
 * listLine strips them from the name and the restriction.
 */
#include "planner/log/fix_line.h"

#include <algorithm>

#include "common/numbers.h"

namespace wd {

std::string numberField(long v, size_t width) {
  std::string digits = std::to_string(v);
  return digits.size() > width ? std::string(width, '*') : padLeft(digits, width);
}

namespace {

std::string field(const std::optional<long>& v, size_t width) {
  return v ? numberField(*v, width) : std::string(width, ' ');
}

// The columns of both lines, padded to their widths.
struct Columns {
  std::string segment, toDme, fromDme, flown, remaining, elapsed, altitude;
};

Columns columnsOf(const FixLine& f) {
  Columns c;
  c.segment = std::string(3, ' ');
  if (f.segment) {
    c.segment = numberField(*f.segment, 3);
    // A distance of 5 becomes 005; an overflow stays "***".
    std::replace(c.segment.begin(), c.segment.end(), ' ', '0');
  }
  c.toDme = field(f.toDme, 3);
  // A DME fix's own text wins over the computed distance and is not padded here.
  c.fromDme = f.dmeFixDistance.empty() ? field(f.fromDme, 3) : f.dmeFixDistance;
  c.flown = field(f.flown, 4);
  c.remaining = field(f.remaining, 4);
  c.elapsed = field(f.elapsed, 3);
  // The extra blank makes the field 4 wide, like the empty one; zero and negative altitudes both
  // show 0.
  if (f.altitude) c.altitude = *f.altitude > 0 ? " " + numberField(*f.altitude, 3) : "   0";
  else c.altitude = std::string(4, ' ');
  return c;
}

}  // namespace

std::string planLine(const FixLine& f) {
  Columns c = columnsOf(f);
  // The heading, slash, speed and blank fill 8 characters, the same width as the blanks used
  // without wind.
  std::string heading = f.wind ? numberField(f.wind->heading, 3) + "/" + numberField(f.wind->groundSpeed, 3) + " "
                               : std::string(8, ' ');
  if (f.name == "------") heading = std::string(8, '-');
  std::string line;
  line.reserve(100 + f.restriction.size());
  line += kCondensedOn;
  line += heading;
  line += kDoubleWidthOn;
  line += f.name + "{" + f.course + "}" + kMarkDoubleOff + f.second + f.marker;
  line += kMarkDoubleOff;
  line += c.segment + "|" + kMarkDoubleOn + c.toDme + "-" + c.fromDme + kMarkDoubleOff + "|" + c.flown + "-" +
          c.remaining;
  line += "|";
  line += kMarkDoubleOn;
  line += c.elapsed + kMarkDoubleOff + "|" + c.altitude + "|" + f.rateAverage + "|" + f.placeholder + "|" +
          f.restriction;
  return line;
}

std::string listLine(const FixLine& f) {
  Columns c = columnsOf(f);
  const std::string bar = "\xb3", half = "\xde";
  // Controls are removed before the cut, or a leading one would use up one of the name's 3
  // characters.
  return "." + left(withoutControls(f.name), 3) + "  " + f.frequency + bar + f.course + half + f.second +
         f.marker + c.segment + half + c.toDme + "-" + c.fromDme + half + c.flown + "-" + c.remaining + half +
         c.elapsed + half + withoutControls(f.restriction);
}

std::string withoutControls(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\x0e': case '\x0f': case '\x12': case '\x14':
      // These are the same four controls with bit 7 set; any other control, such as ESC, passes
      // through.
      case '\x8e': case '\x8f': case '\x92': case '\x94': break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace wd
