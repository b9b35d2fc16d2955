/*
 * Turns the station's comma-separated records into structs and back. Readers take the fields in
 * file order; writers that take text check it before they open the output, so a refused field
 * leaves the old file as it was. The settings record is kept in two forms: storedFields cuts a
 * line into raw pieces, fieldValue derives what a program sees, and writeSettings puts the raw
 * pieces back. Programs therefore read the settings, change them through setSettingsField, and
 * then write them. The age test for navigation data works on date strings alone and touches no
 * file.
 */
#include "common/station_state.h"

#include <vector>

#include "common/airac.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_path.h"
#include "common/text_file.h"

namespace wd {
namespace {

bool breaksRecord(char c) { return c == '\r' || c == '\n' || c == '\x1a'; }

// The fields of one line exactly as stored: each piece runs up to the comma
// that ends it, leading blanks and quotes included. A comma inside a quoted
// field belongs to the field, as the field reader takes it.
std::vector<std::string> storedFields(std::string_view line) {
  std::vector<std::string> fields;
  size_t pos = 0;
  // The return comes only after a piece has been added, so an empty line gives one empty field and
  // "a,b," gives three, the last empty.
  for (;;) {
    size_t start = pos;
    while (pos < line.size() && line[pos] == ' ') ++pos;
    // Only a quote that comes first after the blanks hides commas. Without a closing quote the
    // field runs to the end of the line.
    if (pos < line.size() && line[pos] == '"') {
      ++pos;
      while (pos < line.size() && line[pos] != '"') ++pos;
    }
    while (pos < line.size() && line[pos] != ',') ++pos;
    fields.emplace_back(line.substr(start, pos - start));
    if (pos >= line.size()) return fields;
    ++pos;  // the comma
  }
}

// The value a field reader takes from a stored field.
std::string fieldValue(std::string_view stored) {
  size_t pos = 0;
  while (pos < stored.size() && stored[pos] == ' ') ++pos;
  if (pos < stored.size() && stored[pos] == '"') {
    // Text after the closing quote is dropped; with no closing quote the value is all that follows
    // the opening one.
    size_t close = stored.find('"', pos + 1);
    return std::string(stored.substr(pos + 1, close == std::string_view::npos ? std::string_view::npos
                                                                              : close - pos - 1));
  }
  // Trailing blanks belong to the value: "  x y " becomes "x y ".
  return std::string(stored.substr(pos));
}

// Looser than checkRecordField, since a stored piece may carry its own quotes: "A,B" in quotes
// splits into one piece and passes, while a bare A,B splits into two and is refused.
void checkStoredField(std::string_view stored) {
  for (char c : stored)
    if (breaksRecord(c)) raise(kIllegalFunctionCall, "line break in a record field");
  if (storedFields(stored).size() != 1) raise(kIllegalFunctionCall, "comma in a record field");
}

}  // namespace

void checkRecordField(std::string_view text) {
  for (char c : text)
    if (c == ',' || breaksRecord(c)) raise(kIllegalFunctionCall, "record field holds a separator");
}

SignIn readIdFile() {
  TextInput in(kIdFile);
  SignIn s;
  s.name = in.readField();
  s.certificate = in.readField();
  s.tail = in.readField();
  return s;
}

// The ranges compare character codes directly, so the locale plays no part and accented letters
// fail.
bool tailNumberAllowed(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    if (!ok) return false;
  }
  return true;
}

void writeIdFile(const SignIn& s) {
  for (const std::string* f : {&s.name, &s.certificate, &s.tail}) checkRecordField(*f);
  TextOutput out(kIdFile);
  out.print(s.name).print(",").print(s.certificate).print(",").print(s.tail).endLine();
  out.close();
}

StationSettings readSettings() {
  TextInput in(kSettingsFile);
  StationSettings s;
  TextInput numbers = TextInput::fromBytes(in.readLine());
  for (float& n : s.numbers) n = static_cast<float>(numbers.readNumber());
  std::vector<std::string> fields = storedFields(in.readLine());
  // Six fields are too few, but a seventh that is empty counts. Fields after the seventh are
  // ignored.
  if (fields.size() < s.stored.size()) raise(kInputPastEnd, std::string(kSettingsFile));
  for (size_t i = 0; i < s.stored.size(); ++i) {
    s.stored[i] = fields[i];
    s.text[i] = fieldValue(fields[i]);
  }
  return s;
}

void writeSettings(const StationSettings& s, std::string_view date, std::string_view time) {
  checkRecordField(date);
  checkRecordField(time);
  // The new date and time go into a copy, so the caller's settings still hold the old ones after
  // the write.
  std::array<std::string, 7> line2 = s.stored;
  line2[0] = date;
  line2[2] = time;
  // The stored array is open to callers, who can fill it without setSettingsField, so each piece
  // is checked again here.
  for (const std::string& f : line2) checkStoredField(f);
  TextOutput out(kSettingsFile);
  for (size_t i = 0; i < s.numbers.size(); ++i) {
    if (i > 0) out.print(",");
    out.printNumber(s.numbers[i]);
  }
  out.endLine();
  for (size_t i = 0; i < line2.size(); ++i) {
    if (i > 0) out.print(",");
    out.print(line2[i]);
  }
  out.endLine();
  out.close();
}

void setSettingsField(StationSettings& s, int index, std::string_view value) {
  // The index is tested before either array is touched, and the value before either is changed, so
  // a refused call leaves both forms in step.
  if (index < 0 || index >= static_cast<int>(s.stored.size())) raise(kSubscriptOutOfRange);
  checkRecordField(value);
  s.stored[index] = value;
  s.text[index] = fieldValue(value);
}

float stationDayNumber(std::string_view date) {
  auto year = static_cast<float>(val(mid(date, 7, 4)));
  auto month = static_cast<float>(val(mid(date, 1, 2)));
  auto day = static_cast<float>(val(mid(date, 4, 2)));
  // 12-20-2026 gives (24300 + 11) * 30 + 20 = 729350, small enough for a float to hold exactly.
  // Since months count 30 days, 01-31 and 02-01 share a number; use the result for rough ages, not
  // as a calendar day.
  return ((year * 12 - 12) + (month - 1)) * 30 + day;
}

bool navDataStale(std::string_view navDataDate, std::string_view today) {
  // Data dated by its AIRAC cycle is stale when the next cycle takes effect;
  // a date set by hand keeps the station's 56 days of 30-day months.
  std::optional<long> from = dayOfDate(navDataDate), now = dayOfDate(today);
  // The cycle rule needs two readable dates and data dated on a cycle's opening day. The end day
  // is already outside the cycle: data of 11-26-2026 turn stale on 12-24-2026 itself.
  if (from && now && airacCycleOn(*from).effectiveDay == *from) return *now >= airacCycleOn(*from).endDay;
  // An age of exactly 56 days still passes: on 12-20-2026, data of 10-24-2026 are current and
  // those of 10-23-2026 are stale.
  return stationDayNumber(navDataDate) + 56 < stationDayNumber(today);
}

LastRun readLastRun() {
  TextInput in(kLastRunFile);
  LastRun r;
  r.endSeconds = static_cast<float>(in.readNumber());
  r.startSeconds = static_cast<float>(in.readNumber());
  // This list is the file order of fields 3 to 13 and must match the one in writeLastRun; two
  // names swapped in one place would exchange values without an error.
  for (std::string* f : {&r.endTime, &r.startTime, &r.pilotName, &r.certificate, &r.date, &r.navDataDate,
                         &r.settingsTime, &r.route, &r.tail, &r.settingsText6, &r.settingsText7})
    *f = in.readField();
  return r;
}

void writeLastRun(const LastRun& r) {
  const std::string* texts[] = {&r.endTime, &r.startTime, &r.pilotName, &r.certificate,
                                &r.date, &r.navDataDate, &r.settingsTime, &r.route,
                                &r.tail, &r.settingsText6, &r.settingsText7};
  for (const std::string* f : texts) checkRecordField(*f);
  TextOutput out(kLastRunFile);
  out.printNumber(r.endSeconds).print(",").printNumber(r.startSeconds);
  for (const std::string* f : texts) out.print(",").print(*f);
  out.endLine();
  out.close();
}

int16_t readZuluOffset() {
  TextInput in(kZuluFile);
  return cint(in.readNumber());
}

void writeZuluOffset(int16_t hours) {
  TextOutput out(kZuluFile);
  out.printNumber(hours).endLine();
  out.close();
}

std::string readAlarmHandOff() {
  TextInput in(kAlarmHandOffFile);
  return in.readField();
}

void writeAlarmHandOff(std::string_view vendorDigit) {
  checkRecordField(vendorDigit);
  std::string bytes(vendorDigit);
  bytes += ",";
  // The bytes are built by hand and written whole, with no endLine, so the file stops at this
  // byte. The comma before it keeps it out of the field readAlarmHandOff returns.
  bytes += '\x8c';
  writeWholeFile(kAlarmHandOffFile, bytes);
}

void deleteAlarmHandOff() {
  if (fileExists(kAlarmHandOffFile)) deleteFile(kAlarmHandOffFile);
}

}  // namespace wd
