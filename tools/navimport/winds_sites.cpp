/*
 * Builds the list of winds sites from two kinds of text file. One path parses a site list
 * strictly, throwing at the first malformed line; the other scans a captured bulletin leniently,
 * skipping what it does not recognise. sitesOfBulletin then joins the two, bulletin order first,
 * filling in positions by identifier. Both readers throw rather than return an empty result.
 */
#include "tools/navimport/winds_sites.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "common/numbers.h"
#include "common/text_file.h"
#include "winds/bulletin_layout.h"

namespace wd::navimport {
namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool identChars(const std::string& id) {
  if (id.empty() || id.size() > 3) return false;
  for (char c : id)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// The whole text must convert, so "41.5N" fails because stod stops after 4 of 5 characters. NaN
// fails both range tests. out may already be overwritten when this returns false.
bool number(const std::string& text, double lo, double hi, double& out) {
  try {
    size_t used = 0;
    out = std::stod(text, &used);
    return used == text.size() && out >= lo && out <= hi;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::vector<WindsSite> readWindsSiteList(const std::string& path) {
  std::istringstream in(readAll(path));
  std::vector<WindsSite> sites;
  std::set<std::string> seen;
  std::string line;
  for (long n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    WindsSite s;
    std::string lat, lon, extra;
    // A blank line fails the extraction, which also keeps ident[0] from being read on an empty
    // string. Skipped lines still advance n, so errors name the true line.
    if (!(words >> s.ident) || s.ident[0] == '#') continue;
    auto bad = [&](const std::string& why) {
      return std::runtime_error(path + ":" + std::to_string(n) + ": " + why);
    };
    if (!(words >> lat >> lon) || (words >> extra)) throw bad("expected IDENT LAT LON");
    if (!identChars(s.ident)) throw bad("identifier of 1 to 3 capitals or digits expected");
    if (!seen.insert(s.ident).second) throw bad("site " + s.ident + " listed twice");
    // Only a pair of dashes means no position; a single "-" goes on to number() and is refused.
    if (lat != "-" || lon != "-") {
      if (!number(lat, 0, 90, s.lat) || !number(lon, 0, 180, s.lon))
        throw bad("latitude 0 to 90 and longitude 0 to 180 (west) expected");
      s.hasPosition = true;
    }
    sites.push_back(s);
  }
  // An empty index would silently drop every line of every later filing.
  if (sites.empty()) throw std::runtime_error(path + ": no site listed");
  return sites;
}

std::vector<std::string> bulletinSiteIdents(const std::string& path) {
  TextInput in = TextInput::fromBytes(readAll(path));
  std::vector<std::string> idents;
  std::set<std::string> seen;
  BulletinLayout layout = BulletinLayout::kNone;
  while (!in.eof()) {
    std::string line = in.readField();
    BulletinLayout header = headerLayout(line);
    if (header != BulletinLayout::kNone) {
      layout = header;
      continue;
    }
    // The cut depends on the layout in force and the line's length, and carries over to the next
    // line. A line that fits none leaves the layout unchanged.
    BulletinLayout cut = layoutForLine(layout, line.size());
    if (cut == BulletinLayout::kNone) continue;
    layout = cut;
    std::string id = trimRight(left(line, 4));
    if (identChars(id) && seen.insert(id).second) idents.push_back(id);
  }
  if (idents.empty()) throw std::runtime_error(path + ": no station line of a winds bulletin");
  return idents;
}

std::vector<WindsSite> sitesOfBulletin(const std::vector<std::string>& idents, const std::vector<WindsSite>& list) {
  std::vector<WindsSite> sites;
  for (const std::string& id : idents) {
    // An identifier missing from the list stays in the result with hasPosition false.
    WindsSite s{id};
    for (const WindsSite& known : list)
      if (known.ident == id) s = known;
    sites.push_back(s);
  }
  return sites;
}

}  // namespace wd::navimport
