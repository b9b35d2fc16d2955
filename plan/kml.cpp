#include "plan/kml.h"

#include <cstdio>

#include "plan/xml_text.h"

namespace wd {
namespace {

std::string coordinates(const RoutePoint& p) { return degreesText(p.longitude) + "," + degreesText(p.latitude) + ",0"; }

}  // namespace

std::string kmlFile(const std::vector<RoutePoint>& points) {
  std::string name = xmlText(deviceRouteName(points));
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                    "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\r\n<Document>\r\n  <name>" + name + "</name>\r\n"
                    "  <Style id=\"route\"><LineStyle><color>ffff00ff</color><width>3</width></LineStyle></Style>\r\n"
                    "  <Placemark><name>" + name + "</name><styleUrl>#route</styleUrl>"
                    "<LineString><tessellate>1</tessellate><coordinates>";
  for (size_t i = 0; i < points.size(); ++i) out += (i ? " " : "") + coordinates(points[i]);
  out += "</coordinates></LineString></Placemark>\r\n";
  for (const RoutePoint& p : points) {
    out += "  <Placemark><name>" + xmlText(p.ident) + "</name><description>" + xmlText(planFixKindName(p.kind));
    if (!p.name.empty()) out += " " + xmlText(p.name);
    out += "</description><Point><coordinates>" + coordinates(p) + "</coordinates></Point></Placemark>\r\n";
  }
  out += "</Document>\r\n</kml>\r\n";
  return out;
}

std::vector<ReadPoint> readKml(std::string_view doc) {
  std::vector<ReadPoint> out;
  for (const std::string& e : xmlElements(doc, "Placemark")) {
    if (xmlElements(e, "Point").empty()) continue;
    ReadPoint p;
    p.ident = xmlChild(e, "name");
    std::string d = xmlChild(e, "description");
    p.type = d.substr(0, d.find(' '));
    std::sscanf(xmlChild(e, "coordinates").c_str(), "%lf,%lf", &p.longitude, &p.latitude);
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace wd
