/*
 * Turns pairs of arc-second positions into a distance and true course, and turns a distance and
 * course back into a position. A leg's course can be rounded to whole degrees and then made
 * magnetic, which passes through the variation step and its one-turn normalisation. Nothing is
 * kept between calls; the bearing and position helpers change their arguments in place. Longitude
 * grows westward, which decides the signs in each course formula.
 */
#include "navdb/sphere.h"

#include <cmath>

#include "common/numbers.h"

namespace wd {

Leg greatCircleLeg(float lat1, float lon1, float lat2, float lon2) {
  // Napier's analogies on the triangle pole - fix 1 - fix 2: sides are the
  // colatitudes, the angle at the pole the longitude difference.
  const double half = 0.5 * kRadiansPerArcsec;
  double a = static_cast<double>(kArcsec90 - lat2);
  double b = static_cast<double>(kArcsec90 - lat1);
  double c = static_cast<double>(lon2 - lon1) * half;
  double d = (b - a) * half;
  double s = (b + a) * half;
  // The next steps divide by tan(c), cos(s) and sin(s), so zeros are replaced by a tiny angle.
  if (s == 0) s = kTiny;
  if (c == 0) c = kTiny;
  // With d at 0, tan(d) below would make an east-west leg 0 long, so equal latitudes count as
  // 0.001 arc-second apart.
  if (d == 0) d = 0.001 * half;
  double x = std::cos(d) / (std::tan(c) * std::cos(s));
  double y = std::sin(d) / (std::tan(c) * std::sin(s));
  double p = std::atan(x);
  double q = std::atan(y);
  double course = 360 - (p - q) * kDegreesPerRadianGc;
  // p - q is negative for an eastward leg: -90 gives 450, which folds to 90.
  if (course > 360) course -= 360;
  if (q == 0) q = kTiny;
  double t = std::tan(d) * std::sin(p) / std::sin(q);
  // t is the tangent of half the leg's angle, hence the factor 2.
  return {static_cast<float>(std::atan(t) * kEarthRadius * 2), static_cast<float>(course)};
}

Leg rhumbLeg(float lat1, float lon1, float lat2, float lon2) {
  float dLon = lon2 - lon1;
  float dLat = lat2 - lat1;
  double north = static_cast<double>(dLat) * kMetresPerArcsec;
  double east = static_cast<double>(dLon) * kMetresPerArcsec;
  double departure = (std::fabs(std::cos(lat2 * kRadiansPerArcsec) * east) +
                      std::fabs(std::cos(lat1 * kRadiansPerArcsec) * east)) *
                     0.5;
  Leg leg;
  leg.distance = static_cast<float>(std::sqrt(north * north + departure * departure));
  if (dLon == 0) {
    leg.course = dLat < 0 ? 180 : 360;
  } else if (leg.distance <= std::fabs(north)) {
    // The departure is too small to lengthen the leg in single precision; this also keeps a zero
    // departure out of the division below.
    leg.course = north < 0 ? 180 : 360;
  } else {
    // With north equal to departure, atan gives 45 degrees: an eastward leg gets -45 + 90 = 45, a
    // westward one 45 + 270 = 315.
    double theta = (dLon < 0 ? -1 : 1) * std::atan(north / departure) * kDegreesPerRadian;
    leg.course = static_cast<float>(dLon < 0 ? theta + 90 : theta + 270);  // west is positive
  }
  return leg;
}

int16_t roundedCourse(float course) { return course < 1 ? int16_t{360} : cint(course); }

int magneticCourse(int course, float legMetres, std::string_view variation) {
  // Six blanks put the digits and letter where applyVar looks for them.
  if (legMetres > kHalfNm) applyVar("      " + std::string(variation), course, -1);
  return course;
}

void applyVar(std::string_view vartext, int& bearing, int sign) {
  if (vartext.size() < 9) return;
  // For "10W" and sign -1, v is -10 and the W branch subtracts it, so a course of 90 becomes 100.
  int v = static_cast<int>(roundHalfEven(val(vartext.substr(6, 2)) * sign));
  if (vartext[8] == 'E') {
    bearing += v;
  } else if (vartext[8] == 'W') {
    bearing -= v;
  } else {
    return;
  }
  norm360(bearing);
}

void norm360(int& bearing) {
  if (bearing < 0)
    bearing += 360;
  else if (bearing > 360)
    bearing -= 360;
}

void destPoint(float& lon, float& lat, float distance, float course) {
  // The angle at the start point is folded into 0 to 180 degrees; the side, east or west, is put
  // back at the end from course.
  float a = static_cast<float>((course <= 180 ? course : 360 - course) * kRadiansPerDegree);
  float d = static_cast<float>(distance / kMetresPerArcsec * kRadiansPerArcsecD);
  float c1 = static_cast<float>((kArcsec90 - lat) * kRadiansPerArcsecD);
  // Law of cosines: x is the cosine of the new point's colatitude.
  double x = std::cos(c1) * std::cos(d) + std::sin(c1) * std::sin(d) * std::cos(a);
  // x = 0 is a point on the equator, which the station's northern data
  // never reach: the latitude stays and the colatitude stays 90 degrees.
  double c2 = x == 0 ? static_cast<double>(c1) : std::fabs(std::atan(std::sqrt(std::fmax(0.0, 1 - x * x)) / x));
  if (x != 0) lat = static_cast<float>(kArcsec90 - c2 / kRadiansPerArcsecD);
  double sinC2 = std::sin(c2);
  // Sine rule for the longitude change. The arcsine is taken through atan, so an s of 1 or more is
  // caught first and counts as 90 degrees.
  double s = std::sin(a) * std::sin(d) / (sinC2 == 0 ? kTiny : sinC2);
  double dlon = std::fabs(s) >= 1 ? static_cast<double>(kArcsec90)
                                  : std::fabs(std::atan(s / std::sqrt(1 - s * s))) / kRadiansPerArcsecD;
  if (course > 180)
    lon = static_cast<float>(lon + dlon);
  else
    lon = static_cast<float>(lon - dlon);
}

std::string latLonText(float lon, float lat) {
  auto part = [](float value, size_t degreeWidth) {
    double deg = std::floor(static_cast<double>(value) / 3600);
    double rest = value - deg * 3600;
    double min = std::floor(rest / 60);
    double sec = std::floor(rest - min * 60);
    auto two = [](double v) {
      std::string t = std::to_string(static_cast<long>(v));
      return t.size() < 2 ? "0" + t : right(t, 2);
    };
    return padLeft(std::to_string(static_cast<long>(deg)), degreeWidth) + two(min) + two(sec);
  };
  // Latitude leads in the text, although longitude is the first parameter.
  return part(lat, 2) + part(lon, 3);
}

}  // namespace wd
