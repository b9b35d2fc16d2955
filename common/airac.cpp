/*
 * Turns day numbers into AIRAC cycles and back by counting whole 28-day steps from kEpoch. A
 * cycle's number is its place among the cycles that start in the same year. Names and dates are
 * parsed by computing a result, formatting it again and comparing that with the input, which
 * rejects entries the calendar lacks.
 */
#include "common/airac.h"

#include <cctype>
#include <cstdio>

#include "common/clock.h"

namespace wd {
namespace {

const long kEpoch = daysFromCivil(2020, 1, 2);  // AIRAC 2001

// Rounds down for negative a too, where plain division would go toward zero: floorDiv(-1, 28) is
// -1. Days before kEpoch depend on it; b must be positive.
long floorDiv(long a, long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The first cycle day on or after 1 January of the year.
long firstCycleDayOf(int year) {
  long jan1 = daysFromCivil(year, 1, 1);
  // Negating twice rounds up: for 2021, floorDiv(-365, 28) is -14, so the first cycle starts 392
  // days after kEpoch, on 28 January.
  return kEpoch + 28 * -floorDiv(kEpoch - jan1, 28);
}

}  // namespace

AiracCycle airacCycleOn(long day) {
  long effective = kEpoch + 28 * floorDiv(day - kEpoch, 28);
  int y = 0, m = 0, d = 0;
  civilFromDays(effective, y, m, d);
  // The year is that of the cycle's start, not of the day asked for: 9 January 2013 still lies in
  // 2012.13.
  long n = (effective - firstCycleDayOf(y)) / 28 + 1;
  char name[32];
  std::snprintf(name, sizeof name, "%04d.%02ld", y, n);
  return {name, effective, effective + 28};
}

std::optional<AiracCycle> airacCycleNamed(std::string_view name) {
  if (name.size() != 7 || name[4] != '.') return std::nullopt;
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u})
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
  int y = std::stoi(std::string(name.substr(0, 4)));
  int n = std::stoi(std::string(name.substr(5, 2)));
  if (y < 1901 || y > 2199 || n < 1) return std::nullopt;
  // For 2013.14 this lands on 9 January 2014, which is named 2014.01.
  AiracCycle c = airacCycleOn(firstCycleDayOf(y) + 28L * (n - 1));
  if (c.name != name) return std::nullopt;  // the year has no such cycle
  return c;
}

std::optional<long> dayOfDate(std::string_view date) {
  if (date.size() != 10 || date[2] != '-' || date[5] != '-') return std::nullopt;
  for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
    if (!std::isdigit(static_cast<unsigned char>(date[i]))) return std::nullopt;
  int m = std::stoi(std::string(date.substr(0, 2)));
  int d = std::stoi(std::string(date.substr(3, 2)));
  int y = std::stoi(std::string(date.substr(6, 4)));
  if (m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
  long day = daysFromCivil(y, m, d);
  if (dateOfDay(day) != date) return std::nullopt;  // 02-30 and the like
  return day;
}

std::string dateOfDay(long day) {
  int y = 0, m = 0, d = 0;
  civilFromDays(day, y, m, d);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", m, d, y);
  return buf;
}

}  // namespace wd
