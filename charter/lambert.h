// The chart's projection: Lambert conformal conic on the sphere, standard
// parallels 33 and 45 degrees north as US aeronautical charts have them.
#pragma once

namespace wd {

inline constexpr double kEarthRadiusNm = 3440.065;  // a minute of arc is a nautical mile

struct Lambert {
  double n = 0, f = 0, rho0 = 0;
  double centralMeridian = 0;  // degrees east
};

// The cone for two standard parallels and the origin (degrees north, east).
Lambert makeLambert(double parallel1, double parallel2, double originLatitude, double centralMeridian);
// The station's chart cone, its origin at 39 N on the given meridian.
Lambert chartLambert(double centralMeridian);

struct Projected {
  double x = 0, y = 0;  // nautical miles at the standard parallels, y north
};
Projected project(const Lambert& cone, double latitude, double longitudeEast);

// The point a projected position stands for (degrees north, east).
void unproject(const Lambert& cone, const Projected& p, double& latitude, double& longitudeEast);

// How much the map is stretched at a latitude (1 on the standard parallels).
double scaleFactor(const Lambert& cone, double latitude);

// Degrees a meridian leans from the map's vertical at a longitude,
// clockwise: true north at that point.
double meridianConvergence(const Lambert& cone, double longitudeEast);

}  // namespace wd
