/*
 * Reads the valid line of a winds-aloft bulletin, decides whether its use period is over, and
 * builds and reads back the note about it. Times are kept as minutes of the day and days since
 * 1970, so comparisons across midnight, months and years are plain arithmetic. parseValidLine and
 * validText are counterparts: noteAt parses a stored note again to see whether it has expired
 * since it was written.
 */
#include "winds/bulletin_valid.h"

#include <chrono>
#include <cstdlib>
#include <vector>

#include "common/numbers.h"
#include "common/record_file.h"
#include "common/station_files.h"
#include "common/station_path.h"

namespace wd {
namespace {

// Splits at runs of blanks, so extra blanks between words make no empty entries. The results are
// views into s and must not outlive its text.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  size_t at = 0;
  while ((at = s.find_first_not_of(' ', at)) != std::string_view::npos) {
    size_t end = s.find(' ', at);
    out.push_back(s.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) break;
    at = end;
  }
  return out;
}

bool digits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

// atoi needs a terminated string, which a view into a longer line does not give, so the text is
// copied first.
int number(std::string_view s) { return std::atoi(std::string(s).c_str()); }

// "hhmm" as a minute of the day, -1 when it is none.
int minuteOf(std::string_view hhmm) {
  if (hhmm.size() != 4 || !digits(hhmm)) return -1;
  int h = number(hhmm.substr(0, 2)), m = number(hhmm.substr(2));
  // "2400" is accepted as 1440, the end of the day, while "2401" exceeds the sum and "0970" has
  // too many minutes.
  return h <= 24 && m < 60 && h * 60 + m <= 1440 ? h * 60 + m : -1;
}

std::string twoDigits(int n) { return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10); }

// 1440 comes out as "2400" again, so a parsed time keeps its text.
std::string hhmm(int minute) { return twoDigits(minute / 60) + twoDigits(minute % 60); }

// A bulletin is valid at most this long after it reaches the station.
constexpr long kAheadMinutes = 2 * 1440;

long daysOf(std::chrono::year_month_day d) { return std::chrono::sys_days(d).time_since_epoch().count(); }

}  // namespace

std::optional<BulletinValid> parseValidLine(std::string_view line) {
  std::vector<std::string_view> w = words(line);
  if (w.size() < 5 || w[0] != "VALID" || w[2] != "FOR" || w[3] != "USE") return std::nullopt;
  std::string_view valid = w[1], use = w[4];
  if (valid.size() != 7 || valid.back() != 'Z' || !digits(valid.substr(0, 6))) return std::nullopt;
  // The period may end the sentence: "0200-0900Z."
  if (!use.empty() && use.back() == '.') use.remove_suffix(1);
  // Only the shape "hhmm-hhmmZ" is tested here; minuteOf checks the digits below.
  if (use.size() != 10 || use[4] != '-' || use.back() != 'Z') return std::nullopt;
  BulletinValid v;
  v.day = number(valid.substr(0, 2));
  v.validMinute = minuteOf(valid.substr(2, 4));
  v.useFrom = minuteOf(use.substr(0, 4));
  v.useTo = minuteOf(use.substr(5, 4));
  // The line names no month, so any day up to 31 passes; useEnded skips months that lack it.
  if (v.day < 1 || v.day > 31 || v.validMinute < 0 || v.useFrom < 0 || v.useTo < 0) return std::nullopt;
  return v;
}

std::string validText(const BulletinValid& v) {
  return "VALID " + twoDigits(v.day) + hhmm(v.validMinute) + "Z FOR USE " + hhmm(v.useFrom) +
         "-" + hhmm(v.useTo) + "Z";
}

// zuluOffset is the hours to add to local time: 20:00 with 5 is 01:00 UTC on the next day.
UtcMinute utcOf(std::string_view date, std::string_view time, int zuluOffset) {
  using namespace std::chrono;
  year_month_day d{year{static_cast<int>(val(mid(date, 7, 4)))}, month{static_cast<unsigned>(val(left(date, 2)))},
                   day{static_cast<unsigned>(val(mid(date, 4, 2)))}};
  long minutes = daysOf(d) * 1440 + static_cast<long>(val(left(time, 2))) * 60 + static_cast<long>(val(mid(time, 4, 2))) +
                 zuluOffset * 60L;
  // Division truncates toward zero, so times before 1970 need rounding down: minute -1 gives day
  // -1 and minute 1439, which keeps the minute within 0 to 1439.
  long days = minutes >= 0 ? minutes / 1440 : (minutes - 1439) / 1440;
  return {days, static_cast<int>(minutes - days * 1440)};
}

bool useEnded(const BulletinValid& v, const UtcMinute& now) {
  using namespace std::chrono;
  year_month_day today{sys_days{days{now.days}}};
  const long nowMinutes = now.days * 1440 + now.minute;
  bool found = false;
  long best = 0;
  const year_month thisMonth = today.year() / today.month();
  // One month ahead finds the 1st when today is the 31st. Two months back are needed on March 1
  // for day 30: March 30 is too far ahead, February has none, and January 30 is the answer.
  for (int step = -2; step <= 1; ++step) {
    year_month_day candidate = (thisMonth + months{step}) / day{static_cast<unsigned>(v.day)};
    if (!candidate.ok()) continue;
    long validMinutes = daysOf(candidate) * 1440 + v.validMinute;
    if (validMinutes > nowMinutes + kAheadMinutes) continue;
    if (!found || validMinutes > best) best = validMinutes;
    found = true;
  }
  if (!found) return false;
  // The distance from the valid time forward to the end time, wrapped into 0 to 1439 minutes:
  // valid 1800 and end 0600 give 360 - 1080 = -720, which becomes 720.
  long end = best + ((v.useTo - v.validMinute) % 1440 + 1440) % 1440;
  // The end minute itself already counts as ended.
  return nowMinutes >= end;
}

std::string windsNote(const BulletinValid& v, bool expired) {
  return (expired ? std::string(kExpiredWord) + " " : std::string()) + validText(v);
}

std::string noteAt(std::string_view note, const UtcMinute& now) {
  // A note that starts with EXPIRED does not parse, as its first word is not VALID, so it is
  // returned unchanged and the word is not added twice.
  std::optional<BulletinValid> v = parseValidLine(note);
  if (v && useEnded(*v, now)) return windsNote(*v, true);
  return std::string(note);
}

std::string readWindsNote() {
  if (!fileExists(kWindsFile)) return {};
  // The record length is the note's offset plus its length, 9 + 99 = 108 bytes, and the header is
  // record 1.
  RecordFile file(kWindsFile, static_cast<int>(kWindsNoteOffset + kWindsNoteLength), RecordFile::Access::kReadOnly);
  if (!file.hasRecord(1)) return {};
  std::string note = trimRight(file.read(1).substr(kWindsNoteOffset, kWindsNoteLength));
  // Only a note a filing wrote: an older station may hold anything there.
  if (note.rfind("VALID ", 0) == 0 || note.rfind(std::string(kExpiredWord) + " VALID ", 0) == 0) return note;
  return {};
}

}  // namespace wd
