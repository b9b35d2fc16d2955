#include "planner/route/route_list_words.h"

#include "common/numbers.h"
#include "planner/route/route_word.h"

namespace wd {

RouteListWords routeListWords(const RouteList& list) {
  RouteListWords out;
  const int count = list.count;
  auto entry = [&list](int i) -> const std::string& { return list.entry[static_cast<size_t>(i)]; };
  if (count / 2.0 + 1 > kMaxRouteWords) {
    out.tooMany = true;
    return out;
  }
  std::vector<std::string> words;
  if (count <= kMaxRouteWords) {
    for (int i = 1; i <= count; ++i) words.push_back(entry(i));
  } else {
    out.navsRemoved = true;
    words.assign(static_cast<size_t>(kMaxRouteWords) + 2, {});
    auto word = [&words](int j) -> std::string& { return words[static_cast<size_t>(j)]; };
    word(1) = entry(1);
    int e0 = entry(1).size() > 3 ? 1 : 0;
    if (e0) word(2) = entry(2);
    // A destination that is not the exit VOR follows it in the list.
    const bool destination = (!entry(count).empty() && entry(count)[0] == '%') || entry(count).size() >= 5;
    const int d = destination ? 1 : 0;
    // The departure (and entry VOR), every airway, the exit VOR when a
    // destination follows: no airway is left out, whatever the ends.
    int last = 1 + e0 + (count - 1 - e0 - d) / 2 + d;
    // More words than the plan holds would lose the destination.
    if (last + 1 > kMaxRouteWords) {
      out.tooMany = true;
      out.navsRemoved = false;
      return out;
    }
    int e = e0;
    for (int j = e0 + 2; j <= last; ++j) {
      e += 2;
      if (!entry(e).empty() && entry(e)[0] == '?') --e;
      word(j) = entry(e);
    }
    if (destination) word(last) = entry(count - 1);
    word(last + 1) = entry(count);
    words.erase(words.begin());
    words.resize(static_cast<size_t>(last) + 1);
  }
  for (const std::string& w : words) {
    std::string t = trimRight(w);
    if (t.empty() || t[0] == '?') continue;
    if (out.words.size() < static_cast<size_t>(kMaxRouteWords)) out.words.push_back(t);
  }
  return out;
}

}  // namespace wd
