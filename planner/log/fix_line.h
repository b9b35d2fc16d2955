// One fix line of the navigation log: its fields with their blank defaults,
// the line of PLAN (with the printer's controls) and the line of PLANLIST.
#pragma once

#include <optional>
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

// The line's fields as the log computes them; each is padded to its column
// only when the line is written, and an empty one keeps its column blank.
struct FixLine {
  struct Wind {
    int heading = 0, groundSpeed = 0;
  };
  std::optional<Wind> wind;         // "hhh/sss " with a wind leg
  std::string name = "   .  ";     // 6 characters for a navaid, 13 for other fixes
  std::string frequency = "  .  ";  // PLANLIST only
  std::string course = "   -   ";   // the first bracketed field
  std::string second = std::string(7, ' ');
  char marker = '|';
  std::optional<int> segment;       // nm, three digits
  std::optional<long> toDme;        // nm to the next navaid
  std::optional<long> fromDme;      // nm from the last navaid
  std::string dmeFixDistance;       // a DME fix's own distance, as its text holds it
  std::optional<long> flown;        // nm from the departure
  std::optional<long> remaining;    // nm to the destination
  std::optional<long> elapsed;      // minutes
  std::optional<long> altitude;     // hundreds of feet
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
