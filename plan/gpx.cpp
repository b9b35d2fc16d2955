/*
 * Writes a route as GPX text and reads such text back. gpxFile appends to a single string in route
 * order; names, identifiers and kinds go through appendXmlText, while the fixed markup is appended
 * as it stands. readGpx takes the rtept elements in document order and keeps identifier, type and
 * position, but not the desc text.
 */
#include "plan/gpx.h"

#include <cstdlib>

#include "plan/xml_text.h"

namespace wd {

std::string gpxFile(const std::vector<RoutePoint>& points) {
  std::string out;
  out.reserve(256 + 112 * points.size());
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
         "<gpx version=\"1.1\" creator=\"WINGDESK\" xmlns=\"http://www.topografix.com/GPX/1/1\">\r\n"
         "  <rte>\r\n    <name>";
  appendXmlText(out, deviceRouteName(points));
  out += "</name>\r\n";
  for (const RoutePoint& p : points) {
    out += "    <rtept lat=\"";
    appendSixPlaces(out, p.latitude);
    out += "\" lon=\"";
    appendSixPlaces(out, p.longitude);
    out += "\"><name>";
    appendXmlText(out, p.ident);
    out += "</name>";
    if (!p.name.empty()) {
      out += "<desc>";
      appendXmlText(out, p.name);
      out += "</desc>";
    }
    out += "<type>";
    appendXmlText(out, planFixKindName(p.kind));
    out += "</type></rtept>\r\n";
  }
  out += "  </rte>\r\n</gpx>\r\n";
  return out;
}

std::vector<ReadPoint> readGpx(std::string_view doc) {
  std::vector<ReadPoint> out;
  for (const std::string& e : xmlElements(doc, "rtept")) {
    ReadPoint p;
    p.ident = xmlChild(e, "name");
    p.type = xmlChild(e, "type");
    // atof gives 0 for text that does not start with a number, so such a coordinate reads as 0 and
    // raises no error.
    p.latitude = std::atof(xmlAttribute(e, "lat").c_str());
    p.longitude = std::atof(xmlAttribute(e, "lon").c_str());
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace wd
