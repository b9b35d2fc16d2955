/*
 * Rebuilds the filed plan from two texts and the navigation database. parseFiledPlan makes the
 * fixes from PLANOMNI, lays the figures of PLAN's lines beside them by position in the sequence,
 * and then names the airways from the route line. filedPlanOf goes on to place the fixes that have
 * no position and to refine the navaid kinds, both in the same vector of fixes. Parsing has to
 * come first, because placing fixes along a leg uses the segment distances read from PLAN.
 */
#include "plan/last_plan.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <unordered_map>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/record_file.h"
#include "common/station_path.h"
#include "navdb/navdb_paths.h"
#include "plan/intersection_positions.h"

namespace wd {
namespace {

std::vector<std::string> lines(std::string_view text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    std::string l(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (!l.empty() && l.back() == '\r') l.pop_back();
    // A line holding just the 0x1A end-of-file mark ends the text; whatever follows it is ignored.
    if (l == "\x1a") break;
    out.push_back(std::move(l));
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return out;
}

// Views into s: the log's lines hold a dozen fields each.
std::vector<std::string_view> split(std::string_view s, char by) {
  // The result has at least one element: an empty s gives one empty view, and two separators in a
  // row give an empty view between them.
  std::vector<std::string_view> out;
  size_t at = 0;
  for (;;) {
    size_t end = s.find(by, at);
    out.emplace_back(s.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) return out;
    at = end + 1;
  }
}

std::string trimmed(std::string_view s) { return trimRight(trimLeft(s)); }

bool allDigits(std::string_view s) {
  // Empty text does not count as digits, so a blank column never reaches the std::stoi calls this
  // check guards.
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// One "DD MM'SS''" text (degrees of any width), in arc-seconds.
bool parseDms(std::string_view text, double& arcSeconds) {
  std::string t = trimmed(text);
  unsigned d = 0, m = 0, s = 0;
  char a = 0, b = 0, c = 0;
  // All six conversions must succeed, the last being the second quote after the seconds. "41
  // 58'58''" gives 41 * 3600 + 58 * 60 + 58 = 151138. The output is written only once the minutes
  // and seconds are also in range.
  if (std::sscanf(t.c_str(), "%u %u%c%u%c%c", &d, &m, &a, &s, &b, &c) != 6 || a != '\'' || b != '\'' || c != '\'')
    return false;
  if (m > 59 || s > 59) return false;
  arcSeconds = d * 3600.0 + m * 60.0 + s;
  return true;
}

// One PLANOMNI fix line; false for a line that is not one.
bool parseOmniLine(const std::string& l, PlanFix& f) {
  // The position's closing brace stands at offset 64 in a full line, so a shorter line cannot hold
  // one and is passed over without an error.
  if (l.size() < 65 || l[0] != '.') return false;
  size_t open = l.find('{', 39), close = l.find('}', 39);
  // mid counts columns from 1 while l[0] and find count from 0, so column 15 is offset 14.
  std::string tag = mid(l, 15, 3);
  if (open != 39 || close == std::string::npos) raise(kBadRecordNumber, std::string(kPlanOmniFile) + ": " + l);
  std::string place = l.substr(open, close - open + 1);
  // The log gives an intersection of the airway data no position: the
  // intersection file does.
  f.placed = parsePlace(place, f.latitude, f.longitude);
  // Only a "way" line without a single digit between the braces may lack a position. One with
  // digits that do not parse, such as 78 seconds, is damage and raises an error instead of being
  // looked up by name.
  if (!f.placed && (tag != "way" || place.find_first_of("0123456789") != std::string::npos))
    raise(kBadRecordNumber, std::string(kPlanOmniFile) + ": " + l);
  std::string tail = mid(l, 66, 13);
  if (tag == "apt") {
    f.kind = PlanFixKind::kAirport;
    f.ident = trimmed(mid(tail, 2, 4));
    f.state = trimmed(mid(tail, 7, 2));
    f.name = trimmed(mid(l, 19, 21));
    // The field elevation closes the line: "  668'".
    size_t quote = l.find_last_of('\'');
    // Without an elevation, the last quote would be one of the seconds marks inside the braces.
    // Requiring the blank before the figure to lie beyond offset 65 keeps those out.
    size_t blank = quote == std::string::npos ? quote : l.find_last_of(' ', quote);
    if (blank != std::string::npos && blank > 65) {
      std::string feet = l.substr(blank + 1, quote - blank - 1);
      if (allDigits(feet) || (feet.size() > 1 && feet[0] == '-' && allDigits(feet.substr(1))))
        f.elevation = std::stoi(feet);
    }
  } else if (l[1] == '#') {
    f.kind = PlanFixKind::kDmeFix;
    // "R159 RFD 020nm": the navaid, radial and distance name it.
    const std::string words = trimmed(mid(l, 19, 21));
    // The views in w point into words, which therefore has to be a named string that outlives
    // them.
    std::vector<std::string_view> w = split(words, ' ');
    std::string name = trimmed(left(tail, 5));
    // "-dme-" is a placeholder, not a name. The identifier is then put together from the words:
    // "R159 RFD 020nm" becomes RFD + 159 + 020, "RFD159020". With fewer than three words it stays
    // empty and the check at the end raises an error.
    if (name != "-dme-" && !name.empty())
      f.ident = name;
    else if (w.size() >= 3)
      f.ident = std::string(w[1]) + mid(w[0], 2) + left(w[2], 3);
    f.name = trimmed(tail);
  } else if (tag == "way") {
    std::string name = trimmed(tail);
    // An intersection's name starts in the first column of the tail with something other than a
    // digit. A tail such as " 413000 0900000" marks a bare position, which is named from its
    // coordinates and so cannot do without them.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) || tail[0] == ' ') {
      if (!f.placed) raise(kBadRecordNumber, std::string(kPlanOmniFile) + ": " + l);
      f.kind = PlanFixKind::kLatLon;
      f.ident = latLonIdent(f.latitude, f.longitude);
    } else {
      f.kind = PlanFixKind::kIntersection;
      f.ident = name;
    }
  } else {
    f.kind = PlanFixKind::kVor;  // the database says which kind below
    f.ident = trimmed(mid(l, 2, 3));
    f.name = trimmed(mid(l, 66, 10));
    f.state = trimmed(mid(l, 77, 2));
  }
  if (f.ident.empty()) raise(kBadRecordNumber, std::string(kPlanOmniFile) + ": " + l);
  return true;
}

// The figures of one PLAN fix line ("|"-separated from its end: segment,
// DME, radials, elapsed, altitude, rate, average, placeholder, restriction).
void parseLogLine(const std::string& l, PlanFix& f) {
  std::vector<std::string_view> v = split(l, '|');
  if (v.size() < 9) return;
  // Fields are counted from the end, as the header above lists them. With ten fields the segment
  // is field 1, the altitude field 5 and the restriction field 9. A field that is not a plain
  // number leaves the fix's default in place.
  size_t n = v.size();
  // Taking the last three characters drops the control byte in front of the figure.
  std::string segment = trimmed(right(v[n - 9], 3));
  if (allDigits(segment)) f.segmentNm = std::stoi(segment);
  std::string altitude = trimmed(v[n - 5]);
  if (allDigits(altitude)) f.altitude = std::stoi(altitude);
  std::string restriction = trimmed(v[n - 1]);
  size_t digits = 0;
  while (digits < restriction.size() && std::isdigit(static_cast<unsigned char>(restriction[digits]))) ++digits;
  // Only the leading digits count, so " 45*" gives 45.
  if (digits > 0) f.mea = std::stoi(restriction.substr(0, digits));
}

void parseAlertLine(const std::string& l, PlanFix& f) {
  std::string terrain = trimmed(mid(l, 2, 3));
  // Dashes in place of a figure leave terrain at -1, unknown.
  if (allDigits(terrain)) f.terrain = std::stoi(terrain);
  size_t brace = l.find('{');
  if (brace != std::string::npos && brace + 1 < l.size()) f.airspace = l.substr(brace + 1, 1);
}

bool isAirwayName(std::string_view t) {
  return t.size() >= 2 && t.size() <= 5 && (t[0] == 'V' || t[0] == 'J' || t[0] == 'T' || t[0] == 'Q') &&
         allDigits(t.substr(1));
}

// The airway of each leg, from the route line: the fixes after a typed fix
// up to the next typed fix fly the airway named between them.
void markAirways(const std::string& routeLine, std::vector<PlanFix>& fixes) {
  // For "%KORD-JOT-V8-IOW" with fixes KORD, JOT, BENKY, IOW: JOT matches fix 1, V8 becomes
  // pending, and IOW matches fix 3, so BENKY and IOW both get V8. Fixes between two typed ones are
  // covered although the route line does not name them.
  size_t cursor = 0;
  bool matched = false;
  std::string pending;
  for (std::string_view word : split(routeLine, '-')) {
    std::string t = upper(trimmed(word));
    if (!t.empty() && t[0] == '%') t = t.substr(1);
    if (isAirwayName(t)) {
      // Airways typed one after the other are joined with a blank, as in "V8 V10", and the whole
      // text goes to each fix up to the next match.
      pending = pending.empty() ? t : pending + " " + t;
      continue;
    }
    // The search starts behind the last match, so an identifier that occurs twice in the route
    // matches its later fix the second time.
    for (size_t j = matched ? cursor + 1 : 0; j < fixes.size(); ++j) {
      if (fixes[j].ident != t) continue;
      if (matched && !pending.empty())
        for (size_t k = cursor + 1; k <= j; ++k) fixes[k].airway = pending;
      pending.clear();
      cursor = j;
      matched = true;
      break;
    }
  }
}

// A point a fraction of the way along the great circle from a to b
// (arc-seconds, north and west positive).
void alongGreatCircle(const PlanFix& a, const PlanFix& b, double fraction, PlanFix& out) {
  const double rad = M_PI / (180 * 3600);
  auto vec = [&](const PlanFix& f, double v[3]) {
    double la = f.latitude * rad, lo = f.longitude * rad;
    v[0] = std::cos(la) * std::cos(lo);
    v[1] = std::cos(la) * std::sin(lo);
    v[2] = std::sin(la);
  };
  double p[3], q[3];
  vec(a, p);
  vec(b, q);
  // Rounding can push the product of two unit vectors just past 1, where acos would return NaN.
  double dot = std::clamp(p[0] * q[0] + p[1] * q[1] + p[2] * q[2], -1.0, 1.0);
  double angle = std::acos(dot), s = std::sin(angle);
  // The weights are those of spherical interpolation. When the ends coincide, the sine of the
  // angle is zero and dividing by it would fail, so plain linear weights are used.
  double wa = s < 1e-12 ? 1 - fraction : std::sin((1 - fraction) * angle) / s;
  double wb = s < 1e-12 ? fraction : std::sin(fraction * angle) / s;
  double v[3] = {wa * p[0] + wb * q[0], wa * p[1] + wb * q[1], wa * p[2] + wb * q[2]};
  out.latitude = std::atan2(v[2], std::hypot(v[0], v[1])) / rad;
  out.longitude = std::atan2(v[1], v[0]) / rad;
}

// Airway intersections: from the intersection file where it has them; the
// airway data has only their names, so others are placed along the leg
// between the placed fixes around them by the log's segment distances.
void placeIntersections(std::vector<PlanFix>& fixes) {
  std::vector<std::string> names;
  for (const PlanFix& f : fixes)
    if (!f.placed) names.push_back(f.ident);
  std::unordered_map<std::string, Position> known = intersectionPositions(names);
  for (PlanFix& f : fixes) {
    // A fix the log placed keeps its position; only the unplaced ones take theirs from the file.
    auto at = f.placed ? known.end() : known.find(f.ident);
    if (at == known.end()) continue;
    f.latitude = at->second.latitude;
    f.longitude = at->second.longitude;
    f.placed = true;
  }
  for (size_t i = 0; i < fixes.size(); ++i) {
    if (fixes[i].placed) continue;
    size_t j = i;
    while (j < fixes.size() && !fixes[j].placed) ++j;
    // A run of unplaced fixes, i up to j - 1, needs a placed fix on both sides. At the start or
    // the end of the route there is none to measure from.
    if (i == 0 || j == fixes.size()) raise(kBadRecordNumber, fixes[i].ident + " not placed");
    double total = 0;
    // A segment distance belongs to the leg ending at its fix, so the sum includes that of fix j.
    // With 20 nm to the unplaced fix and 60 nm on to the next, total is 80 and the fix lands a
    // quarter of the way along.
    for (size_t k = i; k <= j; ++k) total += fixes[k].segmentNm;
    double flown = 0;
    for (size_t k = i; k < j; ++k) {
      flown += fixes[k].segmentNm;
      // If the log gave no distances, total is 0 and the whole run is put at the midpoint.
      alongGreatCircle(fixes[i - 1], fixes[j], total > 0 ? flown / total : 0.5, fixes[k]);
      fixes[k].placed = fixes[k].estimated = true;
    }
    i = j;
  }
}

void lookUpNavaidKinds(std::vector<PlanFix>& fixes, const NavaidList& (*navaids)()) {
  bool any = false;
  for (const PlanFix& f : fixes) any = any || f.kind == PlanFixKind::kVor;
  // Without a navaid in the route, neither the navaid list nor OMNI.RAF is opened.
  if (!any) return;
  // Holds the list when it is read here, so that the reference below stays valid through the loop.
  std::optional<NavaidList> read;
  const NavaidList& list = navaids != nullptr ? navaids() : read.emplace(readNavaidList());
  RecordFile raf(kOmniRaf, kNavaidRecordLength, RecordFile::Access::kReadOnly);
  for (PlanFix& f : fixes) {
    if (f.kind != PlanFixKind::kVor) continue;
    NavaidFind found = findNavaid(list, f.ident);
    // A navaid missing from the list keeps the kind kVor.
    if (found.found) f.kind = navaidKindOf(decodeNavaidRecord(raf.read(found.rafRecord)).comm);
  }
}

}  // namespace

const char* planFixKindName(PlanFixKind kind) {
  // readKml takes the kind up to the first blank, so a name returned here must not contain one.
  switch (kind) {
    case PlanFixKind::kVor: return "VOR";
    case PlanFixKind::kVorDme: return "VOR/DME";
    case PlanFixKind::kVortac: return "VORTAC";
    case PlanFixKind::kTacan: return "TACAN";
    case PlanFixKind::kNdb: return "NDB";
    case PlanFixKind::kIntersection: return "INT";
    case PlanFixKind::kDmeFix: return "DME";
    case PlanFixKind::kLatLon: return "WPT";
    case PlanFixKind::kAirport: return "APT";
  }
  return "WPT";
}

// By the kind codes the station's importer writes: v VOR, d VOR/DME,
// V VORTAC, T TACAN, N NDB.
PlanFixKind navaidKindOf(std::string_view comm) {
  // The test is case-sensitive and the first match wins: a record with both "V" and "d" is a
  // VORTAC.
  if (comm.find('V') != std::string_view::npos) return PlanFixKind::kVortac;
  if (comm.find('T') != std::string_view::npos) return PlanFixKind::kTacan;
  if (comm.find('N') != std::string_view::npos) return PlanFixKind::kNdb;
  if (comm.find('d') != std::string_view::npos) return PlanFixKind::kVorDme;
  return PlanFixKind::kVor;
}

bool isNavaidKind(PlanFixKind kind) {
  return kind == PlanFixKind::kVor || kind == PlanFixKind::kVorDme || kind == PlanFixKind::kVortac ||
         kind == PlanFixKind::kTacan || kind == PlanFixKind::kNdb;
}

bool parsePlace(std::string_view place, double& latitude, double& longitude) {
  if (place.size() < 5 || place.front() != '{' || place.back() != '}') return false;
  std::string_view inner = place.substr(1, place.size() - 2);
  size_t dash = inner.find(" - ");
  if (dash == std::string_view::npos) return false;
  // A latitude may already have been written when the longitude fails, so the outputs count only
  // when the result is true.
  return parseDms(inner.substr(0, dash), latitude) && parseDms(inner.substr(dash + 3), longitude) &&
         latitude <= 90 * 3600.0 && longitude <= 180 * 3600.0;
}

std::string latLonIdent(double latitude, double longitude) {
  // Rounding to whole minutes comes before the split into degrees, so that a carry reaches the
  // degrees: 41 59'31'' is 2520 minutes and prints as 4200N, not 4160N.
  long lat = std::lround(std::fabs(latitude) / 60), lon = std::lround(std::fabs(longitude) / 60);
  char text[64];
  std::snprintf(text, sizeof text, "%02ld%02ld%c%03ld%02ld%c", lat / 60, lat % 60, latitude < 0 ? 'S' : 'N',
                lon / 60, lon % 60, longitude < 0 ? 'E' : 'W');
  return text;
}

std::string routeFileStem(const FiledPlan& plan) {
  if (plan.fixes.empty()) return "PLAN";
  // A plan with one fix gives its identifier twice, as in "KORD-KORD".
  std::string stem = plan.fixes.front().ident + "-" + plan.fixes.back().ident;
  // The stem names a file: only letters, digits and "-".
  for (char& c : stem)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
  return stem;
}

// The first line of PLANOMNI is taken as the route line and never parsed as a fix. A departure
// without a planned altitude gets its elevation rounded to hundreds of feet: 668 ft becomes 7.
FiledPlan parseFiledPlan(std::string_view planOmni, std::string_view plan) {
  FiledPlan out;
  std::vector<std::string> omni = lines(planOmni);
  if (!omni.empty()) out.routeLine = omni[0];
  for (size_t i = 1; i < omni.size(); ++i) {
    PlanFix f;
    if (parseOmniLine(omni[i], f)) out.fixes.push_back(std::move(f));
  }
  // PLAN's fix lines of resolved fixes run beside the fixes of PLANOMNI; an
  // alert line belongs to the leg of the line above it.
  size_t at = 0;
  bool lastResolved = false;
  for (const std::string& l : lines(plan)) {
    if (l.size() > 10 && l[0] == '\x0f' && l[9] == '\x0e') {
      // Byte 10 tells a resolved line from an unresolved one. An unresolved line does not advance
      // at, since PLANOMNI has no fix for it; counting it would shift the figures of the fixes
      // that follow. An alert line after it is dropped too.
      lastResolved = l[10] == '\x92';
      if (lastResolved && at < out.fixes.size()) parseLogLine(l, out.fixes[at++]);
    } else if (!l.empty() && l[0] == '\x7f' && lastResolved && at > 0) {
      parseAlertLine(l, out.fixes[at - 1]);
    }
  }
  markAirways(out.routeLine, out.fixes);
  // The departure's line shows no altitude: it is the field's.
  if (!out.fixes.empty() && out.fixes[0].altitude < 0 && out.fixes[0].elevation != kNoElevation)
    out.fixes[0].altitude = static_cast<int>(std::lround(out.fixes[0].elevation / 100.0));
  return out;
}

FiledPlan readFiledPlan() {
  std::string omni = readWholeFile(kPlanOmniFile);
  std::string log;
  try {
    log = readWholeFile(kPlanFile);
  } catch (const RuntimeError& e) {
    // Only a missing PLAN is tolerated: the log stays empty and the legs keep their default
    // figures. Other errors pass to the caller.
    if (e.number() != kFileNotFound) throw;
  }
  return filedPlanOf(omni, log);
}

FiledPlan filedPlanOf(std::string_view planOmni, std::string_view plan, const NavaidList& (*navaids)()) {
  FiledPlan out = parseFiledPlan(planOmni, plan);
  placeIntersections(out.fixes);
  lookUpNavaidKinds(out.fixes, navaids);
  return out;
}

}  // namespace wd
