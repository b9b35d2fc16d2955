/*
 * Reads the box from text and tests, measures and converts positions against it. The box counts
 * west longitude positive while the data counts east positive, so the functions that bring the two
 * together change the sign of the longitude. Only distanceNm works purely in the data's form.
 */
#include "tools/navimport/region.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/navimport/xplane_lines.h"

namespace wd::navimport {

Region parseRegion(std::string_view text) {
  double v[4];
  for (int i = 0; i < 4; ++i) {
    size_t comma = text.find(',');
    std::string_view part = trim(text.substr(0, comma));
    if (!toDouble(part, v[i]) || (i < 3 && comma == std::string_view::npos))
      throw std::invalid_argument("the box is SOUTH,NORTH,EAST,WEST in degrees, west positive");
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  if (!text.empty()) throw std::invalid_argument("the box has four numbers");
  Region r{v[0], v[1], v[2], v[3]};
  // Written as a negated condition so that a NaN, which fails every comparison, is refused as
  // well.
  if (!(r.south >= 0 && r.south < r.north && r.north <= 90))
    throw std::invalid_argument("the box's latitudes must run south to north within 0..90 N");
  if (!(r.east >= 0 && r.east < r.west && r.west <= 180))
    throw std::invalid_argument("the box's longitudes must run east to west within 0..180 W");
  return r;
}

bool contains(const Region& r, double lat, double lon) {
  double west = -lon;
  return lat >= r.south && lat <= r.north && west >= r.east && west <= r.west;
}

bool nearRegion(const Region& r, double lat, double lon, double marginNm) {
  double m = marginNm / 60;
  if (lat < r.south - m || lat > r.north + m) return false;
  // A degree of longitude is shortest at the latitude farthest from the equator, so the margin is
  // worked out there. For 24 to 50 N and 60 nm, m is 1, edge is 51 and mLon about 1.59 degrees.
  double edge = std::max(std::fabs(r.south - m), std::fabs(r.north + m));
  // Near the pole the cosine goes to zero and the margin would grow without bound.
  if (edge >= 89) return true;
  double mLon = m / std::cos(edge * M_PI / 180);
  double west = -lon;
  auto within = [&](double w) { return w >= r.east - mLon && w <= r.west + mLon; };
  // With a west edge of 180, data longitude 179.5 gives west = -179.5, and adding 360 makes it
  // 180.5, just beyond the edge.
  return within(west) || within(west + 360) || within(west - 360);
}

double centreLat(const Region& r) { return (r.south + r.north) / 2; }
double centreLon(const Region& r) { return -(r.east + r.west) / 2; }

long latitudeSeconds(double lat) { return std::lround(lat * 3600); }
long longitudeSeconds(double lon) { return std::lround(-lon * 3600); }

double distanceNm(double lat1, double lon1, double lat2, double lon2) {
  const double rad = M_PI / 180;
  double dlat = (lat2 - lat1) * rad, dlon = (lon2 - lon1) * rad;
  double a = std::sin(dlat / 2) * std::sin(dlat / 2) +
             std::cos(lat1 * rad) * std::cos(lat2 * rad) * std::sin(dlon / 2) * std::sin(dlon / 2);
  // Rounding can push the root slightly above 1, where asin would give NaN. A degree of arc counts
  // as 60 nm.
  return 2 * std::asin(std::min(1.0, std::sqrt(a))) * 180 / M_PI * 60;
}

}  // namespace wd::navimport
