/*
 * Cuts the station lines of winds-aloft bulletins into one text per level slot, driven by a table
 * of column ranges for each layout. A header line chooses the layout through headerLayout; for
 * each station line after it, layoutForLine confirms or switches the layout by the line's length,
 * and cutGroups then cuts by that layout's table. The functions keep no state, so the caller
 * carries the layout in force from line to line. The lengths and slots in layoutInfo have to agree
 * with the tables.
 */
#include "winds/bulletin_layout.h"

#include "common/numbers.h"

namespace wd {
namespace {

// One level's columns (1-based): a first range, then either the 6000 ft
// temperature (the 3000 ft group has none of its own) or a minus sign and a
// second range (the temperature of the high levels, sent without its sign).
struct Columns {
  // Counted from 1 as in the header; the group lands at index slot - 1.
  int slot;
  int from, to;
  enum { kPlain, kBorrowTemperature, kMinusThen } join;
  // Used only with kMinusThen; both ends of a range are included.
  int from2 = 0, to2 = 0;
};

// The last column cut, 69, is the line length layoutInfo gives for this layout.
constexpr Columns kStandard[] = {
    {2, 5, 8, Columns::kBorrowTemperature},  {3, 10, 16, Columns::kPlain},
    {4, 18, 24, Columns::kPlain},            {5, 26, 32, Columns::kPlain},
    {6, 34, 40, Columns::kPlain},            {7, 42, 48, Columns::kPlain},
    {8, 50, 53, Columns::kMinusThen, 54, 55}, {9, 57, 60, Columns::kMinusThen, 61, 62},
    {10, 64, 67, Columns::kMinusThen, 68, 69}};
// The same columns as the first five entries of kStandard, ending at column 40. A short line under
// a standard header can therefore be cut by this table.
constexpr Columns kLowOnly[] = {{2, 5, 8, Columns::kBorrowTemperature}, {3, 10, 16, Columns::kPlain},
                                {4, 18, 24, Columns::kPlain},           {5, 26, 32, Columns::kPlain},
                                {6, 34, 40, Columns::kPlain}};
constexpr Columns kHigh[] = {{11, 5, 8, Columns::kMinusThen, 9, 10}, {12, 12, 15, Columns::kMinusThen, 16, 17}};
constexpr Columns kUpper[] = {{7, 5, 11, Columns::kPlain},
                              {8, 13, 16, Columns::kMinusThen, 17, 18},
                              {9, 20, 23, Columns::kMinusThen, 24, 25},
                              {10, 27, 30, Columns::kMinusThen, 31, 32},
                              {11, 34, 37, Columns::kMinusThen, 38, 39},
                              {12, 41, 44, Columns::kMinusThen, 45, 46}};
// Both Mexican tables start at column 11, further right than the others, which start at column 5.
constexpr Columns kMexicanLow[] = {
    {2, 11, 14, Columns::kBorrowTemperature}, {3, 16, 22, Columns::kPlain}, {4, 24, 30, Columns::kPlain},
    {5, 32, 38, Columns::kPlain},             {6, 40, 46, Columns::kPlain}, {7, 48, 54, Columns::kPlain},
    {8, 56, 59, Columns::kMinusThen, 60, 61}};
constexpr Columns kMexicanHigh[] = {{9, 11, 14, Columns::kMinusThen, 15, 16},
                                    {10, 18, 21, Columns::kMinusThen, 22, 23},
                                    {11, 25, 28, Columns::kMinusThen, 29, 30},
                                    {12, 32, 35, Columns::kMinusThen, 36, 37}};

// Cuts every range of a table into its slot and leaves slots outside the table untouched. The
// borrowing loop has to run second, as it reads the next higher slot, which must be cut by then:
// with "2715+07" in slot 3, characters 5 to 7 are "+07", and "2510" in slot 2 becomes "2510+07".
template <size_t N>
void cut(const Columns (&table)[N], std::string_view line, SlotGroups& groups) {
  // Columns count from 1 and the end is included, hence the + 1: 50 to 53 takes 4 characters.
  auto range = [&](int from, int to) { return mid(line, from, to - from + 1); };
  for (const Columns& c : table) {
    std::string g = range(c.from, c.to);
    // With "2345" in the first range and "18" in the second the group becomes "2345-18", the same
    // seven-character form as a group sent with its sign.
    if (c.join == Columns::kMinusThen) g += "-" + range(c.from2, c.to2);
    groups[static_cast<size_t>(c.slot - 1)] = g;
  }
  // The 3000 ft group takes the 6000 ft temperature.
  for (const Columns& c : table)
    if (c.join == Columns::kBorrowTemperature)
      groups[static_cast<size_t>(c.slot - 1)] += mid(groups[static_cast<size_t>(c.slot)], 5, 3);
}

// substr shortens to what the line has, so a line shorter than the head compares unequal and is no
// error.
bool startsWith(std::string_view line, std::string_view head) { return line.substr(0, head.size()) == head; }

}  // namespace

// The length is the last column of the layout's table, and the slots are the highest and lowest it
// fills. A change to a table has to be repeated here.
LayoutInfo layoutInfo(BulletinLayout layout) {
  switch (layout) {
    case BulletinLayout::kStandard: return {69, 10, 2};
    case BulletinLayout::kLowOnly: return {40, 6, 2};
    case BulletinLayout::kHigh: return {17, 12, 11};
    case BulletinLayout::kUpper: return {46, 12, 7};
    case BulletinLayout::kMexicanLow: return {61, 8, 2};
    case BulletinLayout::kMexicanHigh: return {37, 12, 9};
    case BulletinLayout::kNone: break;
  }
  return {0, 0, 0};
}

// Heads must match from the first column with their exact number of blanks. None of them is the
// beginning of another, so at most one can match a line.
BulletinLayout headerLayout(std::string_view line) {
  if (startsWith(line, "FT   45000")) return BulletinLayout::kHigh;
  if (startsWith(line, "FT  3000   ")) return BulletinLayout::kStandard;
  if (startsWith(line, "3000 6000    9000")) return BulletinLayout::kLowOnly;
  if (startsWith(line, "FT    24000")) return BulletinLayout::kUpper;
  if (startsWith(line, "LAT. / LON.  3000")) return BulletinLayout::kMexicanLow;
  if (startsWith(line, "LAT. / LON.  34000")) return BulletinLayout::kMexicanHigh;
  return BulletinLayout::kNone;
}

std::string headerDisplay(BulletinLayout layout, std::string_view line) {
  switch (layout) {
    // This header comes without the leading "FT" of the standard one, so a label is put before it.
    case BulletinLayout::kLowOnly: return "ft  " + std::string(line);
    case BulletinLayout::kMexicanLow:
    // The first 13 characters, "LAT. / LON.  ", give way to a label of 10, so the level names move
    // three columns to the left.
    case BulletinLayout::kMexicanHigh: return "MEXICO    " + mid(line, 14);
    default: return std::string(line);
  }
}

BulletinLayout layoutForLine(BulletinLayout inForce, size_t length) {
  // Without a header in force no length is accepted, not even that of an empty line, which would
  // equal the 0 in layoutInfo.
  if (inForce == BulletinLayout::kNone) return inForce;
  if (length == static_cast<size_t>(layoutInfo(inForce).lineLength)) return inForce;
  // 40 and 69 are the lengths layoutInfo gives for the low-only and standard layouts, and have to
  // change with them.
  if (inForce == BulletinLayout::kStandard && length == 40) return BulletinLayout::kLowOnly;
  if (inForce == BulletinLayout::kLowOnly && length == 69) return BulletinLayout::kStandard;
  return BulletinLayout::kNone;
}

SlotGroups cutGroups(BulletinLayout layout, std::string_view line) {
  // All twelve strings start empty, so slots without a table entry, and every slot for kNone, stay
  // "".
  SlotGroups groups;
  switch (layout) {
    case BulletinLayout::kStandard: cut(kStandard, line, groups); break;
    case BulletinLayout::kLowOnly: cut(kLowOnly, line, groups); break;
    case BulletinLayout::kHigh: cut(kHigh, line, groups); break;
    case BulletinLayout::kUpper: cut(kUpper, line, groups); break;
    case BulletinLayout::kMexicanLow: cut(kMexicanLow, line, groups); break;
    case BulletinLayout::kMexicanHigh: cut(kMexicanHigh, line, groups); break;
    case BulletinLayout::kNone: break;
  }
  return groups;
}

}  // namespace wd
