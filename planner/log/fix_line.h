// One fix line of the navigation log: its fields with their blank defaults,
// the line of PLAN (with the printer's controls) and the line of PLANLIST.
#pragma once

#include <string>
#include <string_view>

namespace wd {

// The printer controls the log carries, and their bit-7 in-line markers.
inline constexpr char kReset[] = "\x1b@";
inline constexpr char kCondensedOn = '\x0f';
inline constexpr char kDoubleWidthOn = '\x0e';
inline constexpr char kCondensedOff = '\x12';
inline constexpr char kFormFeed = '\x0c';
inline constexpr char kMarkCondensedOn = '\x8f';
inline constexpr char kMarkDoubleOn = '\x8e';
inline constexpr char kMarkCondensedOff = '\x92';
inline constexpr char kMarkDoubleOff = '\x94';

struct FixLine {
  std::string headingSpeed = std::string(8, ' ');  // "hhh/sss " with a wind leg
  std::string name = "   .  ";     // 6 characters for a navaid, 13 for other fixes
  std::string frequency = "  .  ";  // PLANLIST only
  std::string course = "   -   ";   // the first bracketed field
  std::string second = std::string(7, ' ');
  char marker = '|';
  std::string segment = "   ";
  std::string toDme = "   ", fromDme = "   ";
  std::string fromRadial = "    ", toRadial = "    ";
  std::string elapsed = "   ";
  std::string altitude = "    ";
  std::string rateAverage = "    |    ";
  std::string placeholder = " ... ";
  std::string restriction;
};

// A number right-aligned in its field; one that does not fit shows the
// field's overflow mark (its width of "*"), never a number cut short.
std::string numberField(long v, size_t width);

// The three pieces of the PLAN line, joined: the controls put the name and
// the DME and elapsed columns in double width.
std::string planLine(const FixLine& f);

// "." + the name's first 3 characters + 2 blanks + frequency + the fields,
// with the screen's column rules and no printer controls.
std::string listLine(const FixLine& f);

// The text without the printer controls and their in-line markers.
std::string withoutControls(std::string_view text);

}  // namespace wd
