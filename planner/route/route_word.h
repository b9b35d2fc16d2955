// The route word: one row of the planner's route form, and what the words
// typed into the form mean once they are read back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wd {

// Columns of a word: waypoint 1-5, blanks 6-8, N_Lat 9-15, W_Lon 16-24,
// DmeRadVor 25-33.
constexpr int kRouteWordLength = 33;
constexpr int kMaxRouteWords = 16;

// The byte that fills an empty waypoint position, and the field separator the
// cursor never rests on.
constexpr char kEmptyWaypointByte = '\x16';
constexpr unsigned char kFieldSeparator = 0xB3;

// The 33 bytes of a word nobody has typed into.
const std::string& emptyRouteWord();

// Shown with every route form.
extern const char kWaypointHelp[];

// The words of a form after reading. badWord is the 1-based number of the
// first word whose length fits no form (0 when all fit); the words before it
// are kept in words.
struct RouteWords {
  std::vector<std::string> words;
  std::string remark;  // "-[]STAR @ORD": departure/arrival procedures
  int badWord = 0;
};

// Interprets the cleaned words of a form (see readBox), up to the first empty
// one or the sixteenth.
RouteWords interpretRouteWords(const std::vector<std::string>& clean);

}  // namespace wd
