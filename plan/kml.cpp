/*
 * Writes a route as a KML document and reads its fixes back. kmlFile goes through the points
 * twice: first for the single line that joins them, then for one placemark per fix. readKml
 * depends on that layout, telling fixes from the line by their Point element.
 */
#include "plan/kml.h"

#include <cstdio>

#include "plan/xml_text.h"

namespace wd {
namespace {

// KML orders a coordinate as longitude, latitude, altitude, the reverse of the usual spoken order;
// the altitude is a fixed 0.
void appendCoordinates(std::string& out, const RoutePoint& p) {
  appendSixPlaces(out, p.longitude);
  out += ',';
  appendSixPlaces(out, p.latitude);
  out += ",0";
}

}  // namespace

std::string kmlFile(const std::vector<RoutePoint>& points) {
  std::string name = xmlText(deviceRouteName(points));
  std::string out;
  out.reserve(512 + 2 * name.size() + 192 * points.size());
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
         "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\r\n<Document>\r\n  <name>";
  out += name;
  out += "</name>\r\n"
         "  <Style id=\"route\"><LineStyle><color>ffff00ff</color><width>3</width></LineStyle></Style>\r\n"
         "  <Placemark><name>";
  out += name;
  out += "</name><styleUrl>#route</styleUrl><LineString><tessellate>1</tessellate><coordinates>";
  for (size_t i = 0; i < points.size(); ++i) {
    if (i) out += ' ';
    appendCoordinates(out, points[i]);
  }
  out += "</coordinates></LineString></Placemark>\r\n";
  for (const RoutePoint& p : points) {
    out += "  <Placemark><name>";
    appendXmlText(out, p.ident);
    out += "</name><description>";
    appendXmlText(out, planFixKindName(p.kind));
    if (!p.name.empty()) {
      out += ' ';
      appendXmlText(out, p.name);
    }
    out += "</description><Point><coordinates>";
    appendCoordinates(out, p);
    out += "</coordinates></Point></Placemark>\r\n";
  }
  out += "</Document>\r\n</kml>\r\n";
  return out;
}

std::vector<ReadPoint> readKml(std::string_view doc) {
  std::vector<ReadPoint> out;
  for (const std::string& e : xmlElements(doc, "Placemark")) {
    // The route line is a Placemark too, but has a LineString and no Point, so it is skipped here.
    if (xmlElements(e, "Point").empty()) continue;
    ReadPoint p;
    p.ident = xmlChild(e, "name");
    std::string d = xmlChild(e, "description");
    // The kind is the description's first word: "VORTAC JOLIET" gives "VORTAC". Without a blank,
    // find returns npos and the whole text is the kind.
    p.type = d.substr(0, d.find(' '));
    std::sscanf(xmlChild(e, "coordinates").c_str(), "%lf,%lf", &p.longitude, &p.latitude);
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace wd
