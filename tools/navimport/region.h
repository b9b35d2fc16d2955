// The region an import keeps: a latitude/longitude box in the station's
// hemispheres, and positions in the station's units.
#pragma once

#include <string_view>

namespace wd::navimport {

// Degrees, north latitude and WEST longitude positive, east < west.
struct Region {
  double south = 24, north = 50;  // the default: the contiguous United States
  double east = 66, west = 125;
};

// "SOUTH,NORTH,EAST,WEST" in degrees, west positive ("31,43,86,106"). Throws
// std::invalid_argument for a box outside 0..90 N, 0..180 W or an empty one.
Region parseRegion(std::string_view text);

// A position as the data holds it (east positive) inside the box, edges
// included.
bool contains(const Region& r, double lat, double lon);

// Within marginNm of the box, or a little further: the box widened by the
// margin in latitude and by at least as much in longitude at its latitudes
// (across 180 degrees too).
bool nearRegion(const Region& r, double lat, double lon, double marginNm);

// The box's centre in the data's form (east positive).
double centreLat(const Region& r);
double centreLon(const Region& r);

// Whole arc-seconds, rounded to the nearest: latitude north positive,
// longitude west positive.
long latitudeSeconds(double lat);
long longitudeSeconds(double lon);

// Great-circle distance in nautical miles between two data positions.
double distanceNm(double lat1, double lon1, double lat2, double lon2);

}  // namespace wd::navimport
