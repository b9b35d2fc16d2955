/*
 * Writes a route as flight-plan text, reads such text back, and names the data cycle of a date.
 * The writer puts out a fixed head, the two ends and the count, then a line for each point.
 * Identifiers and airways pass through one filter that keeps them single words, because the reader
 * splits its lines at blanks. The reader stores the declared count without comparing it with the
 * points it found.
 */
#include "plan/fms.h"

#include <optional>
#include <sstream>

#include "common/airac.h"
#include "plan/xml_text.h"

namespace wd {
namespace {

int fmsType(PlanFixKind kind) {
  switch (kind) {
    case PlanFixKind::kAirport: return 1;
    case PlanFixKind::kNdb: return 2;
    case PlanFixKind::kVor:
    case PlanFixKind::kVorDme:
    case PlanFixKind::kVortac:
    case PlanFixKind::kTacan: return 3;
    case PlanFixKind::kIntersection: return 11;
    case PlanFixKind::kDmeFix:
    case PlanFixKind::kLatLon: return 28;
  }
  // A value outside the enumerators is written like kLatLon.
  return 28;
}

// An identifier is one word of the line.
std::string word(std::string_view s) {
  std::string out;
  // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
  // control characters. "A B" becomes "A_B".
  for (char c : s) out += (c == ' ' || c == '\t' || static_cast<unsigned char>(c) < 0x20) ? '_' : c;
  return out.empty() ? "WPT" : out;
}

// Only the first word of an airway text is kept: "V8 V10" gives "V8". With no blank, find returns
// npos and the whole text stays.
std::string airwayWord(std::string_view airway) { return word(airway.substr(0, airway.find(' '))); }

}  // namespace

std::string fmsFile(const std::vector<RoutePoint>& points, std::string_view cycle) {
  std::string out;
  out.reserve(128 + 64 * points.size());
  out += "I\r\n1100 Version\r\nCYCLE ";
  out += cycle;
  out += "\r\n";
  bool fromAirport = !points.empty() && points.front().kind == PlanFixKind::kAirport;
  // A lone airport is the departure only, so its second end line says DES.
  bool toAirport = points.size() > 1 && points.back().kind == PlanFixKind::kAirport;
  if (!points.empty()) {
    out += fromAirport ? "ADEP " : "DEP ";
    out += word(points.front().ident);
    out += toAirport ? "\r\nADES " : "\r\nDES ";
    out += word(points.back().ident);
    out += "\r\n";
  }
  out += "NUMENR ";
  out += std::to_string(points.size());
  out += "\r\n";
  for (size_t i = 0; i < points.size(); ++i) {
    const RoutePoint& p = points[i];
    out += std::to_string(fmsType(p.kind));
    out += ' ';
    out += word(p.ident);
    out += ' ';
    // The order decides: an airport at the end is ADES even when an airway leads to it, and the
    // first point never shows an airway, as no leg comes before it.
    if (i == 0 && fromAirport) out += "ADEP";
    else if (i + 1 == points.size() && i > 0 && toAirport) out += "ADES";
    else if (p.airway.empty() || i == 0) out += "DRCT";
    else out += airwayWord(p.airway);
    out += ' ';
    appendSixPlaces(out, static_cast<double>(p.altitudeFeet));
    out += ' ';
    appendSixPlaces(out, p.latitude);
    out += ' ';
    appendSixPlaces(out, p.longitude);
    out += "\r\n";
  }
  return out;
}

FmsPlan readFms(std::string_view text) {
  FmsPlan out;
  std::istringstream in{std::string(text)};
  std::string l;
  int row = 0;
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    ++row;
    std::istringstream w(l);
    std::string a, b;
    w >> a >> b;
    if (row == 1 || row == 2) continue;
    if (a == "CYCLE") out.cycle = b;
    else if (a == "ADEP" || a == "DEP") out.departure = a + " " + b;
    else if (a == "ADES" || a == "DES") out.destination = a + " " + b;
    else if (a == "NUMENR") out.declared = std::stoi(b);
    else {
      ReadPoint p;
      double altitude = 0;
      p.type = a;
      p.ident = b;
      std::string rest;
      // Exactly six words make a point; a seventh lets the last read succeed and drops the line.
      // The altitude must be a number but is not kept.
      if (!(w >> p.via >> altitude >> p.latitude >> p.longitude) || (w >> rest)) continue;
      out.points.push_back(std::move(p));
    }
  }
  return out;
}

std::string airacCycle(std::string_view date) {
  std::optional<long> day = dayOfDate(date);
  if (!day) return "0000";
  const AiracCycle cycle = airacCycleOn(*day);
  // The cuts count on a four-digit year and a dot: substr(2) leaves "13.10", and erase takes out
  // the dot at index 2.
  std::string yynn = cycle.name.substr(2);  // "2013.10" -> "1310"
  yynn.erase(2, 1);
  return yynn;
}

}  // namespace wd
