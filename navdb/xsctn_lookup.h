// Looking a name up in the intersection files, and what its 16-character fix
// text says: a position, or a DME fix measured from a navaid.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wd {

// The index record the scan reads first and skips: f x (index bytes / 5),
// rounded, with f 0.6, 0.4 or 0.3 as the 5-character key sorts after
// "R    ", "M    " or "F    "; 2 (the base record) for any other key, or
// when the index is too short to place the start past it.
float xsctnStartFraction(std::string_view key);
long xsctnStartRecord(std::string_view key, long indexBytes);

struct XsctnMatch {
  long indexRecord = 0;  // 0: not on file
  std::string fixText;   // 16 characters
};

// Scans XSCTN.V forward from the start record for the name (the first five
// characters of name + 4 blanks) and decodes its XSCTN.RAF record. The scan
// never goes back, so a name stored before its start record is not found.
// The index is the run's copy (runXsctnIndex). A missing file is error 53; a
// data record outside XSCTN.RAF, or one that cannot be true
// (xsctnRecordDamage), error 63.
XsctnMatch scanXsctn(std::string_view name);

// For each of names, the index record (numbered from 1) at which one pass
// over the index `index` (XSCTN.V's bytes) finds it, 0 where it does not:
// with fromStartRecord from the name's own start record (xsctnStartRecord),
// as scanXsctn looks, else from the first name record on.
std::vector<long> xsctnIndexRecords(const std::string& index, const std::vector<std::string>& names,
                                    bool fromStartRecord);

// scanXsctn for each of names (match i is name i's), in one pass over the
// index and one open of XSCTN.RAF; the same errors, raised in the names'
// order.
std::vector<XsctnMatch> scanXsctnAll(const std::vector<std::string>& names);

// A position text as route entry reads it: DDMMSS, one separator, DDDMMSS
// (14 characters; shorter texts read as if blank-padded).
struct Position {
  float latitude = 0, longitude = 0;  // arc-seconds
};
Position positionFromText(std::string_view text);

// The working values of a looked-up or defined fix.
struct FixValues {
  std::string name;          // 5 characters, as searched
  std::string fixText;       // 16 characters
  std::string dmeText;       // characters 14-16; blank for a position fix
  std::string radialText;    // characters 8-10, degrees magnetic
  int radial = 0;            // its value; the true radial once placed
  std::string navaid;        // characters 11-13
  float dmeMetres = 0;
  std::string positionText;  // 13 characters: DDMMSS DDDMMSS
  Position position;         // of a position fix; of a DME fix once placed
  bool valid = true;         // a DME fix with a radial 0..360, a navaid and a distance >= 0

  bool isDme() const { return dmeText.find_first_not_of(' ') != std::string::npos; }
};

// Decodes a fix text (blank-padded or cut to 16). A position fix takes its
// position from characters 1-13 and has blank radial and navaid texts.
FixValues decodeFixText(std::string_view name, std::string_view fixText);

}  // namespace wd
