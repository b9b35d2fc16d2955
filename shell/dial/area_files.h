// The area forecasts an entry offers ("USAREA" n ".DAT", "FRNAREA" n ".DAT":
// a count, then code and description pairs) and the ones chosen of them
// ("USAFCST" n ".CMD", "FRGFCST" n ".CMD": one byte per area, "x" chosen).
#pragma once

#include <string>
#include <vector>

namespace wd {

inline constexpr int kMaxAreas = 50;

struct Area {
  std::string code;
  std::string description;
};

// The areas of a list file; a missing file is error 53. A count beyond 50
// or past the file's end reads what there is, up to 50.
std::vector<Area> readAreaList(const std::string& name);
std::string areaListName(bool foreign, int entry);
std::string areaChoiceName(bool foreign, int entry);

// The choice bytes of a .CMD file, blank-filled to count (created when
// missing), and writing them back.
std::string readAreaChoices(const std::string& name, size_t count);
void writeAreaChoices(const std::string& name, const std::string& choices);

// The codes of the chosen areas of an entry; none when a file is missing.
std::vector<std::string> chosenAreas(bool foreign, int entry);

}  // namespace wd
