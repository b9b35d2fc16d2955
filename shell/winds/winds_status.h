// The winds status of row 1, the six-hour refresh reminder, and the scrub of
// the stored winds at 00, 06, 12 and 18 UTC.
#pragma once

#include <string>
#include <string_view>

namespace wd {

inline constexpr const char* kRefreshMessage = "Refresh winds! [F10]";

// At start-up: the status text and the refresh due time from the WINDSALO
// header; a table without a valid header is scrubbed.
void loadWindsStatus();

// Each status tick: the scheduled scrub, or the refresh reminder when due.
void windsRefreshRule();

// True when a refresh is due on this day of the month at this hour.
bool refreshDue(int day, int hour, int dueDay, int dueHour);

// The whole scrub: both capture files and the table, with its tones and the
// notice on row 2. Disarms the keys.
void scrubWinds();
// The table part alone: blanks WINDSALO, sets the status and the next due
// time, clears the refresh reminder.
void scrubWindsTable();
// The next refresh six hours from now; returns the day and hour texts used.
void setRefreshDue(std::string& dayText, std::string& hourText);

// The status word of a header source code ("V  " -> "Vendor winds"), or "".
std::string windsSourceText(std::string_view code);

}  // namespace wd
