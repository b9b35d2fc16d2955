// The clock: local date and time, and a monotonic reading for deadlines. The
// real clock reads the system; the virtual one advances only when told to, so
// a five-minute screen runs in a test in milliseconds.
#pragma once

#include <string>

namespace wd {

struct LocalTime {
  int year = 2000, month = 1, day = 1;
  double seconds = 0;  // since midnight, 0 <= seconds < 86400
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double monotonic() = 0;  // seconds, for deadlines
  virtual LocalTime now() = 0;
};

class RealClock : public Clock {
 public:
  double monotonic() override;
  LocalTime now() override;
};

class VirtualClock : public Clock {
 public:
  explicit VirtualClock(LocalTime start) : start_(start) {}
  double monotonic() override { return elapsed_; }
  LocalTime now() override;
  void advance(double seconds) {
    if (seconds > 0) elapsed_ += seconds;
  }

 private:
  LocalTime start_;
  double elapsed_ = 0;
};

// "mm-dd-yyyy" and "hh:mm:ss".
std::string dateText(const LocalTime& t);
std::string timeText(const LocalTime& t);

// TIMER: seconds since midnight in single precision.
float secondsSinceMidnight(const LocalTime& t);

// Days since 1970-01-01 of a civil date, and back.
long daysFromCivil(int year, int month, int day);
void civilFromDays(long days, int& year, int& month, int& day);

}  // namespace wd
