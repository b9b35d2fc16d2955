/*
 * Reads the system's time or a simulated one, formats it, and converts between civil dates and day
 * numbers. The virtual clock keeps its start fixed and adds the elapsed seconds on each reading,
 * using the day conversions to carry past midnight. Both conversions count years from March, which
 * puts the leap day at the end of the year.
 */
#include "common/clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace wd {

double RealClock::monotonic() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

LocalTime RealClock::now() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  // The fraction is lost in time_t and added back below. A conversion that rounds up would make it
  // negative, hence the clamp.
  double frac = duration<double>(now - system_clock::from_time_t(t)).count();
  if (frac < 0) frac = 0;
  return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                   tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + frac};
}

LocalTime VirtualClock::now() {
  double total = start_.seconds + elapsed_;
  // Whole days move into the date and the rest stays below 86400: 23:59:30 plus 45 s totals 86415,
  // one day and 15 s.
  double dayShift = std::floor(total / 86400.0);
  LocalTime t;
  civilFromDays(daysFromCivil(start_.year, start_.month, start_.day) + static_cast<long>(dayShift),
                t.year, t.month, t.day);
  t.seconds = total - dayShift * 86400.0;
  return t;
}

std::string dateText(const LocalTime& t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.month % 100, t.day % 100, t.year % 10000);
  return buf;
}

std::string timeText(const LocalTime& t) {
  // Fractions are cut off, not rounded, so 59.9 s shows as 59.
  int s = static_cast<int>(t.seconds);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", (s / 3600) % 24, (s / 60) % 60, s % 60);
  return buf;
}

// Single precision leaves steps of 1/128 s from 18:12:16 on.
float secondsSinceMidnight(const LocalTime& t) { return static_cast<float>(t.seconds); }

// Howard Hinnant's civil-date algorithms.
long daysFromCivil(int year, int month, int day) {
  long y = year - (month <= 2 ? 1 : 0);
  long era = (y >= 0 ? y : y - 399) / 400;
  long yoe = y - era * 400;
  // March is 0 and February 11, so January and February belong to the year before.
  long mp = (month + 9) % 12;
  long doy = (153 * mp + 2) / 5 + day - 1;
  long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civilFromDays(long days, int& year, int& month, int& day) {
  days += 719468;
  // The offset makes the division round down for days before the first era.
  long era = (days >= 0 ? days : days - 146096) / 146097;
  long doe = days - era * 146097;
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

}  // namespace wd
