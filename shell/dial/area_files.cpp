/*
 * Reads the list of areas an entry offers and the parallel string of choice bytes, and joins the
 * two into the codes to be requested. The link between them is position: byte i of the choice
 * record belongs to area i of the list, so reordering a list changes what an old choice file
 * selects. Choice bytes are a single record as long as the list.
 */
#include "shell/dial/area_files.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "common/text_file.h"

namespace wd {

std::string areaListName(bool foreign, int entry) {
  return std::string(foreign ? kForeignAreaStem : kDomesticAreaStem) + std::to_string(entry) + kAreaListExtension;
}

std::string areaChoiceName(bool foreign, int entry) {
  return stationFile(std::string(foreign ? kForeignChoiceStem : kDomesticChoiceStem) + std::to_string(entry) +
                     kAreaChoiceExtension);
}

std::vector<Area> readAreaList(const std::string& name) {
  TextInput in(name);
  std::vector<Area> areas;
  if (in.eof()) return areas;
  double count = in.readNumber();
  if (!(count > 0)) return areas;
  // The comparison is made on the double, before the cast, so a count of 1e12 becomes 50 instead
  // of overflowing an int.
  int n = count > kMaxAreas ? kMaxAreas : static_cast<int>(count);
  for (int i = 0; i < n && !in.eof(); ++i) {
    Area a;
    a.code = in.readField();
    if (!in.eof()) a.description = in.readField();
    areas.push_back(std::move(a));
  }
  return areas;
}

std::string readAreaChoices(const std::string& name, size_t count) {
  if (count == 0) return {};
  RecordFile f(name, static_cast<int>(count));
  std::string bytes = f.readPadded(1);
  for (char& c : bytes)
    if (c != 'x') c = ' ';
  return bytes;
}

void writeAreaChoices(const std::string& name, const std::string& choices) {
  if (choices.empty()) return;
  RecordFile f(name, static_cast<int>(choices.size()));
  f.write(1, choices);
}

std::vector<std::string> chosenAreas(bool foreign, int entry) {
  std::vector<std::string> codes;
  std::string list = areaListName(foreign, entry);
  std::string choice = areaChoiceName(foreign, entry);
  // Both files are tested first because readAreaList raises an error for a missing list, while
  // here a missing file means no areas.
  if (!fileExists(list) || !fileExists(choice)) return codes;
  std::vector<Area> areas = readAreaList(list);
  // An empty list still needs a record length of at least 1; the loop below then runs zero times.
  RecordFile f(choice, static_cast<int>(areas.empty() ? 1 : areas.size()), RecordFile::Access::kReadOnly);
  std::string bytes = f.readPadded(1);
  for (size_t i = 0; i < areas.size(); ++i)
    if (bytes[i] == 'x' && !areas[i].code.empty()) codes.push_back(areas[i].code);
  return codes;
}

}  // namespace wd
