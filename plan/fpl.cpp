/*
 * Writes a route as a flight-plan XML document and reads it back. The document has two parts: a
 * table holding the positions, and a route that refers to table entries by identifier and type.
 * Writer and reader both depend on that pair: the writer lists each pair once, and the reader
 * looks up the position of every route point in the table it has just read.
 */
#include "plan/fpl.h"

#include <cctype>
#include <cstdlib>
#include <set>
#include <string_view>
#include <utility>

#include "plan/xml_text.h"

namespace wd {
namespace {

const char* fplType(PlanFixKind kind) {
  switch (kind) {
    case PlanFixKind::kAirport: return "AIRPORT";
    case PlanFixKind::kNdb: return "NDB";
    case PlanFixKind::kVor:
    case PlanFixKind::kVorDme:
    case PlanFixKind::kVortac:
    case PlanFixKind::kTacan: return "VOR";
    case PlanFixKind::kIntersection: return "INT";
    case PlanFixKind::kDmeFix:
    case PlanFixKind::kLatLon: return "USER WAYPOINT";
  }
  return "USER WAYPOINT";
}

}  // namespace

std::string fplIdentifier(std::string_view ident) {
  std::string out;
  // The limit is on characters kept, not characters read: "k-den/2 long name" gives
  // "KDEN2LONGNAM". The cast is needed because isalnum and toupper are undefined for negative
  // values other than EOF.
  for (char c : ident)
    if (std::isalnum(static_cast<unsigned char>(c)) && out.size() < 12)
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out.empty() ? "WPT" : out;
}

std::string fplFile(const std::vector<RoutePoint>& points) {
  // Made once so that table and route spell an identifier alike. The set below keeps views into
  // these strings, so the vector must not change once the set is in use.
  std::vector<std::string> ids;
  ids.reserve(points.size());
  for (const RoutePoint& p : points) ids.push_back(xmlText(fplIdentifier(p.ident)));
  std::string out;
  out.reserve(512 + 416 * points.size());
  out += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
         "<flight-plan xmlns=\"http://www8.garmin.com/xmlschemas/FlightPlan/v1\">\r\n"
         "  <waypoint-table>\r\n";
  // Escaping is one to one, so the escaped identifiers list the same pairs.
  std::set<std::pair<std::string_view, std::string_view>> listed;
  for (size_t i = 0; i < points.size(); ++i) {
    const RoutePoint& p = points[i];
    std::string_view type = fplType(p.kind);
    // A fix passed twice gets one table entry, with the position of its first pass.
    if (!listed.insert({ids[i], type}).second) continue;
    out += "    <waypoint>\r\n      <identifier>";
    out += ids[i];
    out += "</identifier>\r\n      <type>";
    out += type;
    out += "</type>\r\n      <country-code></country-code>\r\n      <lat>";
    appendSixPlaces(out, p.latitude);
    out += "</lat>\r\n      <lon>";
    appendSixPlaces(out, p.longitude);
    out += "</lon>\r\n      <comment></comment>\r\n    </waypoint>\r\n";
  }
  out += "  </waypoint-table>\r\n  <route>\r\n    <route-name>";
  appendXmlText(out, deviceRouteName(points));
  out += "</route-name>\r\n    <flight-plan-index>1</flight-plan-index>\r\n";
  // Repeated points are not skipped here, since the route has to keep every pass in order.
  for (size_t i = 0; i < points.size(); ++i) {
    out += "    <route-point>\r\n      <waypoint-identifier>";
    out += ids[i];
    out += "</waypoint-identifier>\r\n      <waypoint-type>";
    out += fplType(points[i].kind);
    out += "</waypoint-type>\r\n      <waypoint-country-code></waypoint-country-code>\r\n    </route-point>\r\n";
  }
  out += "  </route>\r\n</flight-plan>\r\n";
  return out;
}

FplPlan readFpl(std::string_view doc) {
  FplPlan out;
  for (const std::string& e : xmlElements(doc, "waypoint")) {
    ReadPoint p;
    p.ident = xmlChild(e, "identifier");
    p.type = xmlChild(e, "type");
    // atof reports no error: text that does not start with a number reads as 0.
    p.latitude = std::atof(xmlChild(e, "lat").c_str());
    p.longitude = std::atof(xmlChild(e, "lon").c_str());
    out.table.push_back(std::move(p));
  }
  // This loop needs the finished table, since a route point carries no position of its own.
  for (const std::string& e : xmlElements(doc, "route-point")) {
    ReadPoint p;
    p.ident = xmlChild(e, "waypoint-identifier");
    p.type = xmlChild(e, "waypoint-type");
    // Both parts of the pair must match, so a VOR and an INT of the same name stay apart. Without
    // a match the point keeps the position it was created with.
    for (const ReadPoint& w : out.table)
      if (w.ident == p.ident && w.type == p.type) {
        p.latitude = w.latitude;
        p.longitude = w.longitude;
      }
    out.route.push_back(std::move(p));
  }
  return out;
}

}  // namespace wd
