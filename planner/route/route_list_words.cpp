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
    // Half up: an odd count keeps its last airway.
    int last = count / 2 + e0 + count % 2;
    int e = e0;
    for (int j = e0 + 2; j <= last; ++j) {
      e += 2;
      if (!entry(e).empty() && entry(e)[0] == '?') --e;
      word(j) = entry(e);
    }
    if ((!entry(count).empty() && entry(count)[0] == '%') || entry(count).size() >= 5) word(last) = entry(count - 1);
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
