// The valid time a winds-aloft bulletin gives ("VALID 180600Z FOR USE
// 0200-0900Z"), whether its use period has ended, and the note of it the
// filing keeps in the free bytes of WINDSALO's header record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wd {

struct BulletinValid {
  int day = 0;          // day of month of the valid time, UTC
  int validMinute = 0;  // minute of that day
  int useFrom = 0;      // minutes of the day the use period starts and ends
  int useTo = 0;
};

// A time in UTC: days since 1970-01-01 and the minute of the day.
struct UtcMinute {
  long days = 0;
  int minute = 0;
};

inline constexpr const char* kExpiredWord = "EXPIRED";

// The bulletin's "VALID ddhhmmZ FOR USE hhmm-hhmmZ" line (blanks between the
// words as the service sends them, anything after it ignored); nullopt for
// any other line.
std::optional<BulletinValid> parseValidLine(std::string_view line);
// "VALID 180600Z FOR USE 0200-0900Z".
std::string validText(const BulletinValid& valid);

// The station's local date (mm-dd-yyyy) and time (hh:mm:ss) in UTC.
UtcMinute utcOf(std::string_view localDate, std::string_view localTime, int zuluOffset);

// True when the use period has ended at `now`. The bulletin names only a day
// of the month: it is the latest such day not more than two days after
// `now`, and the period ends at the first end time at or after the valid
// time.
bool useEnded(const BulletinValid& valid, const UtcMinute& now);

// The note a filing keeps: the valid text, after the word EXPIRED when the
// use period had ended.
std::string windsNote(const BulletinValid& valid, bool expired);

// The note as it stands at `now`: EXPIRED in front once the use period it
// names has ended, also when it had not yet at filing. "" stays "".
std::string noteAt(std::string_view note, const UtcMinute& now);

// The note WINDSALO's header holds, "" when it holds none (a scrubbed table,
// manual winds without a valid line, a table of an older station).
std::string readWindsNote();
// Where the note goes in the header record, and how long it may be.
inline constexpr size_t kWindsNoteOffset = 9;
inline constexpr size_t kWindsNoteLength = 99;

}  // namespace wd
