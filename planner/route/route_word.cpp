#include "planner/route/route_word.h"

#include "common/cp437.h"

namespace wd {

const std::string& emptyRouteWord() {
  static const std::string word = std::string(5, kEmptyWaypointByte) + "   " + cp437("░░▓▓▒▒│") +
                                  cp437("░░░▓▓▒▒││") + cp437("░░░▓▓▓▒▒▒");
  return word;
}

const char kWaypointHelp[] = " Waypt  =  Nav id or Xsctn or %Arpt ";

RouteWords interpretRouteWords(const std::vector<std::string>& clean) {
  RouteWords out;
  for (size_t k = 0; k < clean.size() && k < static_cast<size_t>(kMaxRouteWords); ++k) {
    const std::string& w = clean[k];
    if (w.empty()) break;
    if (w[0] == '*') {  // a city may run on over the next fields
      out.words.push_back(w.substr(0, 14));
    } else if (w.size() == kRouteWordLength) {  // text from column 1
      std::string waypoint = w.substr(0, w[3] == ' ' ? 3 : 5);
      std::string procedure = w.substr(8, 4);
      if (procedure == "STAR" || procedure == "SID ") out.remark += "-[]" + procedure + " @" + waypoint;
      out.words.push_back(std::move(waypoint));
    } else if (w.size() == 25) {  // text from the N_Lat field: a position
      out.words.push_back(w.substr(0, 14));
    } else if (w.size() <= 9) {  // text only in the DmeRadVor field
      out.words.push_back(w);
    } else {
      out.badWord = static_cast<int>(k) + 1;
      break;
    }
  }
  return out;
}

}  // namespace wd
