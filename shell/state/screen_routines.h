// The shell's screen routines: boxes, the banner, the key bar, the status
// rows and the tick that refreshes them.
#pragma once

#include <string>
#include <string_view>

namespace wd {

// What the screen routines call in the parts of the shell above them: the
// activity of function key n (1-10), and the two checks of every status
// tick, the alarm's and the winds refresh rule's. Unset ones do nothing.
struct ScreenHandlers {
  void (*functionKey)(int n) = nullptr;
  void (*alarmCheck)() = nullptr;
  void (*windsRefreshRule)() = nullptr;
};
void setScreenHandlers(const ScreenHandlers& handlers);

// A double-line box from (topRow, column), width columns wide and height
// rows inside; each side row sounds a click of clickHz. The inside is left
// as it is.
void drawBox(int column, int width, int height, int topRow, int clickHz);

// The NIMBREL banner on rows 5-13 and the billboard on row 17, in the current
// colour.
void drawBanner();
extern const char* const kBannerRows[9];  // UTF-8, 80 glyphs each
std::string billboardRow();                // CP437, 80 bytes

// count x (600 Hz, then 900 Hz, one clock tick each).
void warble(int count);

// Labels, handlers, Esc test, the next key-bar colour, then the keys on.
void armKeys();
// The keys off and unbound, the bar replaced by a notice.
void disarmKeys();
void setKeyLabels();
// checkEsc, then the next colour of 1..15 as foreground on 0, and the bar.
void cycleKeyBarColour();
void drawKeyBar();

// One pending keystroke: Esc ends the program, anything else is dropped.
void checkEsc();

// Blanks columns 1-79 of a row in the current colour; the cursor to column 1.
void clearRow(int row);

// The zulu time of a local time hh:mm:ss: "hh:mm:ssz", hours blank-padded.
std::string zuluTimeOf(std::string_view localTime, int zuluOffset);
void computeZuluTime();

// Sets "STALE DATA!" when the navigation data are more than 56 days old; a
// failed call's message stays in front of it.
void staleCheck();
inline constexpr const char* kStaleMessage = "STALE DATA!";
inline constexpr const char* kWindsNotReceived = "Winds not rcvd!";
inline constexpr const char* kWeatherNotReceived = "Weather not rcvd!";

// A point on the wrapping clock (seconds since midnight) a tick waits for.
// The clock is past it once it reads later, or once it has wrapped since the
// target was taken: a target near midnight wraps to a small value and ends at
// once, and a tick interrupted across midnight does not wait a day.
struct ClockTarget {
  float start = 0;
  float target = 0;
  bool past() const;
};
ClockTarget targetAhead(float seconds);

// The refresh of rows 1, 2, 17 and 24, with the alarm check and the winds
// refresh rule.
void statusTick();
// statusTick until the clock is past now + seconds.
void statusTicksFor(float seconds);

}  // namespace wd
