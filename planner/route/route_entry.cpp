/*
 * Turns typed route lines into plan entries in two passes over arrays that count from 1.
 * readTypedLines classifies each line by its first character or its length and stores a normalised
 * entry; resolveEntries then overwrites the entries in place with fixed-column texts and fills
 * position and variation at the same index. The second pass again chooses by prefix and length, so
 * it depends on the padding given by the first. A bad line is reported in LinesRead, while a fix
 * that cannot be found gives the plan up.
 */
#include "planner/route/route_entry.h"

#include <cctype>

#include "common/console.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "planner/messages.h"
#include "navdb/airport.h"
#include "navdb/xsctn_lookup.h"
#include "planner/route/find_xsctn.h"
#include "planner/route/route_word.h"
#include "navdb/run_navaid_list.h"

namespace wd {
namespace {

constexpr size_t kPositionLength = 14;

bool isCity(const std::string& line) { return !line.empty() && line[0] == '*'; }

// The first two characters from "V1" to "V9" or from "J1" to "J9", or an
// RNAV route's ("Q1" to "Q9", "T1" to "T9").
bool isAirwayName(const std::string& line) {
  // Text comparison of two characters, so whatever follows is free: "V10" and "J9Z" pass. "V0"
  // sorts below "V1" and "VA" above "V9", so both stay navaid identifiers.
  std::string two = line.substr(0, 2);
  return (two >= "V1" && two <= "V9") || (two >= "J1" && two <= "J9") || (two >= "Q1" && two <= "Q9") ||
         (two >= "T1" && two <= "T9");
}

std::string cityText(const std::string& line) { return isCity(line) ? line.substr(1) : line; }

std::string fixNumber(int n) { return padLeft(std::to_string(n), 2); }

bool allDigits(std::string_view text) {
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Minutes and seconds of a DDMMSS or DDDMMSS field below 60: 41 75 00 would
// otherwise pass for a point 15 miles from the one meant.
bool sexagesimal(std::string_view field) {
  // The field needs at least four characters, or this unsigned subtraction wraps; the callers pass
  // six and seven. Comparing as text is right only because both parts are already known to be two
  // digits.
  size_t mm = field.size() - 4;
  return field.substr(mm, 2) < "60" && field.substr(mm + 2, 2) < "60";
}

// DDMMSS, any separator, DDDMMSS, at most 90 and 180 degrees.
bool acceptablePosition(const std::string& line) {
  // The line must already be 14 characters long. Index 6 is the separator and is not looked at.
  if (!allDigits(line.substr(0, 6)) || !allDigits(line.substr(7, 7))) return false;
  if (!sexagesimal(std::string_view(line).substr(0, 6)) || !sexagesimal(std::string_view(line).substr(7, 7))) return false;
  Position p = positionFromText(line);
  // In seconds of arc: 90 * 3600 = 324000 and 180 * 3600 = 648000. The limits themselves are
  // accepted.
  return p.latitude <= 324000 && p.longitude <= 648000;
}

// DDDRRRVVV: the distance and the radial are numbers.
bool acceptableDmeEntry(const std::string& line) { return allDigits(line.substr(0, 6)); }

void resolveAirport(Plan& plan, int n) {
  const auto at = static_cast<size_t>(n);
  // A copy, because the entry is overwritten below while the typed text is still needed for the
  // message and the new entry. The look-up gets it without the leading "%".
  const std::string typed = padRight(plan.entry[at], 5);
  AirportFind find = findAirport(trimRight(typed.substr(1)));
  if (!find.available) raise(kFileNotFound, kAirportPositions);
  if (find.index == 0) abandonPlan("Unable to locate " + trimRight(typed));
  Position p = positionFromText(find.positionText);
  plan.latitude[at] = p.latitude;
  plan.longitude[at] = p.longitude;
  plan.entry[at] = airportText(n, typed, find.positionText, find.index, find.record.elevation);
}

// False when the identifier is not in the list.
bool resolveNavaid(Plan& plan, int n) {
  const auto at = static_cast<size_t>(n);
  const NavaidList& list = runNavaidList();
  NavaidFind find = findNavaid(list, plan.entry[at]);
  if (!find.found) return false;
  NavaidData data = readNavaid(list, find);
  plan.variation[at] = variationText(data.station);
  plan.latitude[at] = data.latitude;
  plan.longitude[at] = data.longitude;
  plan.entry[at] = "$" + data.navaidText + padLeft(std::to_string(find.magRecord), 5);
  return true;
}

// Without the airway files no airway can be found, let alone expanded.
void checkAirwayFiles(const std::string& entry) {
  if (fileExists(kAirwayKeyList)) return;
  // The tone has to come first, since abandonPlan leaves by PlanAbandoned.
  sound(150, 10);
  abandonPlan(entry.substr(1) + " NOT FOUND");
}

// A fix the look-ups left without a position would make a plausible plan of
// skipped legs: the plan is given up instead.
void requireResolved(const Plan& plan, const FixArray<std::string>& typed) {
  for (int n = 1; n <= plan.entryCount; ++n) {
    const auto at = static_cast<size_t>(n);
    const std::string& e = plan.entry[at];
    if (e.empty() || e[0] == '*' || e[0] == '+') continue;
    // Longitude 0 is the mark of a fix without a position, so a typed "000000 0000000" is refused
    // too. The message takes the typed copy because the entry may have been rewritten by now.
    if (plan.longitude[at] == 0) abandonPlan("Unable to locate " + trimRight(typed[at]));
  }
}

}  // namespace

std::vector<std::string> typedLinesFromWords(const std::vector<std::string>& words) {
  std::vector<std::string> lines;
  for (const std::string& w : words) {
    std::string line = trimRight(w);
    lines.push_back(isCity(line) ? line : upper(line));
  }
  return lines;
}

LinesRead readTypedLines(Plan& plan) {
  LinesRead result;
  plan.fixCount = plan.entryCount = 0;
  plan.departureText.clear();
  plan.destinationText.clear();
  bool citySeen = false;
  int n = 0;
  for (int j = 1; j <= kMaxRouteWords; ++j) {
    std::string line = plan.typedLine[static_cast<size_t>(j)];
    // j counts typed lines and n the entries kept. n is stepped back for a line that makes no
    // entry, so the next one reuses its slot.
    ++n;
    const auto at = static_cast<size_t>(n);
    plan.fixKind[at].clear();
    if (line.empty()) {
      --n;
      break;
    }
    // Must come before the switch on length, which would pad "V6" to a three-character navaid.
    if (isAirwayName(line)) line = "+" + line;
    if (isCity(line) || line[0] == '+') {
      plan.entry[at] = line;
      plan.fixKind[at] = line.substr(0, 1);
      if (!isCity(line)) continue;
      if (!citySeen && j == 1) {
        plan.departureText = cityText(line);
        citySeen = true;
        continue;
      }
      if (!citySeen) plan.departureText = cityText(plan.typedLine[1]);
      plan.destinationText = cityText(line);
      break;
    }
    if (line == "RNAV") {  // the RNAV insertion is not part of this planner
      result.rnavRequested = true;
      --n;
      continue;
    }
    switch (line.size()) {
      case 1: case 2: line = padRight(line, 3); break;
      case 7: case 8: case 9:
        line = std::string(9 - line.size(), '0') + line;
        if (!acceptableDmeEntry(line)) {
          // Returning here leaves both counts at 0, as set at the start, so a rejected route has
          // no entries to resolve.
          result.rejected = true;
          result.rejectedLine = line;
          return result;
        }
        break;
      case 3: case 4: case 5: break;
      case kPositionLength: {
        if (!acceptablePosition(line)) {
          result.rejected = true;
          result.rejectedLine = line;
          return result;
        }
        Position p = positionFromText(line);
        plan.latitude[at] = p.latitude;
        plan.longitude[at] = p.longitude;
        break;
      }
      default:
        result.rejected = true;
        result.rejectedLine = line;
        return result;
    }
    plan.entry[at] = line;
  }
  plan.fixCount = plan.entryCount = n;

  // The first and last fixes as typed, city lines left aside.
  auto typed = [&](int k) { return k >= 1 ? plan.typedLine[static_cast<size_t>(k)] : std::string(); };
  if (n >= 1) {
    plan.departureFixText = typed(isCity(plan.entry[1]) && n >= 2 ? 2 : 1);
    int last = isCity(plan.entry[static_cast<size_t>(n)]) && n >= 2 ? n - 1 : n;
    plan.destinationFixText = typed(last);
  }
  return result;
}

std::string waypointText(int n, const std::string& position) {
  // Padding keeps substr(7, 7) in range for a short text. Character 6, the separator, is dropped,
  // so the result is 40 characters long.
  std::string p = padRight(position, kPositionLength);
  return "<-way-   #" + fixNumber(n) + "xxx xxxway" + p.substr(0, 6) + p.substr(7, 7) + std::string(5, ' ');
}

std::string airportText(int n, const std::string& typed, const std::string& position, int index, int elevation) {
  std::string p = padRight(position, kPositionLength);
  return "<" + padRight(typed, 5) + "   #" + fixNumber(n) + "xxx xxxapt" + p.substr(0, 6) + p.substr(7, 7) +
         std::string(5, ' ') + padLeft(std::to_string(index), 5) + padLeft(std::to_string(elevation), 5);
}

void resolveEntries(Plan& plan) {
  if (plan.entryCount > kMaxRouteWords) raise(kSubscriptOutOfRange, "route entries");
  runNavaidList();
  // Taken before the loop, which rewrites the entries in place.
  const FixArray<std::string> typed = plan.entry;
  for (int n = 1; n <= plan.entryCount; ++n) {
    const auto at = static_cast<size_t>(n);
    std::string& e = plan.entry[at];
    if (e.empty()) continue;
    // The prefixes are tested before the lengths: "+V6" has three characters and would otherwise
    // be looked up as a navaid.
    if (e[0] == '%') {
      resolveAirport(plan, n);
    } else if (e[0] == '+') {
      checkAirwayFiles(e);
      plan.magneticHeadings = true;
    } else if (e[0] == '*') {
      // a city: no position
    } else if (e.size() == 3) {
      if (!resolveNavaid(plan, n)) {
        e = padRight(e, 5);
        resolveIntersection(plan, n);
      }
    } else if (e.size() == kPositionLength) {
      plan.entry[at] = waypointText(n, e);
    } else if (e.size() <= 5) {
      e = padRight(e, 5);
      resolveIntersection(plan, n);
    } else if (e.size() == 9) {
      resolveDmeEntry(plan, n);
      plan.magneticHeadings = true;
    }
  }
  requireResolved(plan, typed);
}

bool checkAirwayEnds(const Plan& plan) {
  // Zero means no fix or airway was met, as in a route of cities alone; the lambda below then
  // answers false without indexing.
  int first = 0, last = 0;
  for (int n = 1; n <= plan.entryCount; ++n) {
    const std::string& e = plan.entry[static_cast<size_t>(n)];
    if (isCity(e)) continue;
    if (first == 0) first = n;
    last = n;
  }
  auto airway = [&](int n) { return n > 0 && plan.entry[static_cast<size_t>(n)][0] == '+'; };
  if (!airway(first) && !airway(last)) return false;
  setStatusMessage("Must start/end with Fix");
  return true;
}

}  // namespace wd
