/*
 * Turns parsed nav.dat rows into the station's navaid list. Code-13 rows are set aside first, then
 * merged into a VOR or NDB of the same identifier nearby or made stations of their own. encode
 * builds the records of a candidate or refuses it with a reason, and keepNearestPerKey leaves one
 * navaid per identifier, placed between the placeholders and the sentinel. What is passed over,
 * dropped or altered goes into the ImportReport. Candidates point into the caller's rows, which
 * must stay unchanged until the list is built.
 */
#include "tools/navimport/navaids.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "tools/navimport/frequency.h"
#include "tools/navimport/nearest_per_key.h"
#include "tools/navimport/station_text.h"

namespace wd::navimport {
namespace {

const std::string kFile = "nav.dat";

// A code-13 row this close to a VOR or NDB of its identifier is its DME.
constexpr double kCollocatedNm = 10;

bool endsWith(std::string_view s, std::string_view w) {
  return s.size() >= w.size() && s.substr(s.size() - w.size()) == w;
}

// The 1100 layouts write "VOR/DME" where the older write "VOR-DME", and may
// name a DME row after its station ("SEATTLE VORTAC DME").
std::string_view withoutDmeWord(std::string_view name) {
  // Each entry ends in " DME", so cutting 4 characters leaves the station's own word: "GRANITE NDB
  // DME" becomes "GRANITE NDB". The result is a view into the argument and lives no longer than
  // its string.
  for (std::string_view w : {"VORTAC DME", "VOR/DME DME", "VOR-DME DME", "TACAN DME", "NDB DME"})
    if (endsWith(name, w)) return name.substr(0, name.size() - 4);
  return name;
}

// The row code decides the family, the end of the name the kind within it. A code-2 row starts as
// a plain NDB even when named "NDB-DME"; it becomes kNdbDme once buildNavaids finds its DME row,
// which has to supply the channel.
NavKind kindOf(const NavRow& r) {
  std::string_view name = withoutDmeWord(r.name);
  if (r.code == 3)
    return endsWith(name, "VORTAC")                                ? NavKind::kVortac
           : endsWith(name, "VOR-DME") || endsWith(name, "VOR/DME") ? NavKind::kVorDme
                                                                    : NavKind::kVor;
  if (r.code == 13) return endsWith(name, "TACAN") ? NavKind::kTacan : NavKind::kDme;
  return NavKind::kNdb;
}

bool isVor(NavKind k) { return k == NavKind::kVor || k == NavKind::kVorDme || k == NavKind::kVortac; }
bool isNdb(NavKind k) { return k == NavKind::kNdb || k == NavKind::kNdbDme; }

int rank(NavKind k) { return isVor(k) ? 0 : k == NavKind::kTacan ? 1 : k == NavKind::kDme ? 2 : 3; }

// The kind a station becomes with a DME or TACAN beside it.
NavKind withDme(NavKind k, NavKind dme) {
  // Tested first, as an NDB becomes the same kind beside a TACAN as beside a DME.
  if (isNdb(k)) return NavKind::kNdbDme;
  if (dme == NavKind::kTacan) return NavKind::kVortac;
  return k == NavKind::kVor ? NavKind::kVorDme : k;
}

// Communication codes: the kind only, the label the planner shows. The data
// has no FSS or outlet frequencies, so the other two codes stay blank.
std::string commCodes(NavKind k) {
  switch (k) {
    case NavKind::kVor: return "v";
    case NavKind::kVorDme: return "d";
    case NavKind::kVortac: return "V";
    case NavKind::kTacan: return "T";
    case NavKind::kDme: return "d";
    case NavKind::kNdb: return "N";
    case NavKind::kNdbDme: return "Ne";
  }
  return "";
}

struct Candidate {
  const NavRow* row = nullptr;
  NavKind kind = NavKind::kVor;
  // Stays null for a VOR, whose own frequency gives its channel.
  const NavRow* dme = nullptr;  // the DME row merged into an NDB
  double centreNm = 0;
};

// The variation of the VOR nearest to a position, from every VOR of the file.
class VorVariation {
 public:
  explicit VorVariation(std::vector<VorPlace> vors) : vors_(std::move(vors)) {
    std::sort(vors_.begin(), vors_.end(), [](const VorPlace& a, const VorPlace& b) { return a.lat < b.lat; });
  }

  // Starts at the first VOR not south of the position and walks north, then south, over the list
  // the constructor sorted by latitude. A degree of latitude is 60 nm, so with a best of 30 nm the
  // walk ends once the difference passes 0.5 degrees. Without a VOR the result is empty.
  std::optional<double> nearest(double lat, double lon) const {
    auto mid = std::lower_bound(vors_.begin(), vors_.end(), lat, [](const VorPlace& v, double l) { return v.lat < l; });
    double best = 1e30;
    const VorPlace* found = nullptr;
    auto consider = [&](const VorPlace& v) {
      double d = distanceNm(lat, lon, v.lat, v.lon);
      if (d < best) best = d, found = &v;
    };
    // Outward in latitude until the latitude difference alone is too far.
    for (auto it = mid; it != vors_.end() && (it->lat - lat) * 60 <= best; ++it) consider(*it);
    for (auto it = mid; it != vors_.begin() && (lat - (it - 1)->lat) * 60 <= best; --it) consider(*(it - 1));
    if (!found) return std::nullopt;
    return found->variation;
  }

 private:
  std::vector<VorPlace> vors_;
};

// The allowed characters also keep a row's identifier from equalling a placeholder such as "*1" or
// the sentinel "~~~".
bool identFits(const std::string& id) {
  if (id.empty() || id.size() > 3) return false;
  for (char c : id)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// Why a navaid has no record: a kind of reason and the particulars.
struct Refusal {
  std::string reason, detail;
};

// The station text shows the elevation in 4 characters.
constexpr int kLowestElevation = -999, kHighestElevation = 9999;

// A navaid's records; why tells what stops it, note what had to give.
std::optional<NavaidEntry> encode(const Candidate& c, const VorVariation& variations, Refusal& why, std::string& note) {
  const NavRow& r = *c.row;
  NavaidEntry e;
  e.ident = r.ident;
  if (!identFits(r.ident)) {
    why = {"identifier does not fit", "\"" + r.ident + "\" is not 1 to 3 letters or digits"};
    return std::nullopt;
  }
  long lat = latitudeSeconds(r.lat), lon = longitudeSeconds(r.lon);
  if (lon == 0) {
    why = {"longitude 0", "longitude 0 marks an unresolved fix"};
    return std::nullopt;
  }
  NavaidRecord& n = e.navaid;
  // Whole seconds are split by division: 151156 gives 41 degrees, 2519 % 60 = 59 minutes and 16
  // seconds.
  n.latDeg = static_cast<int>(lat / 3600), n.latMin = static_cast<int>(lat / 60 % 60),
  n.latSec = static_cast<int>(lat % 60);
  n.lonDeg = static_cast<int>(lon / 3600), n.lonMin = static_cast<int>(lon / 60 % 60),
  n.lonSec = static_cast<int>(lon % 60);

  // An NDB's frequency is in kHz, the others' in tens of kHz: 11390 means 113.90 MHz, hence the 0
  // added in the message.
  std::optional<FrequencyCode> f = isNdb(c.kind) ? ndbFrequencyCode(r.frequency) : vhfFrequencyCode(r.frequency);
  if (!f) {
    why = {"frequency has no code",
           "frequency " + std::to_string(r.frequency) + (isNdb(c.kind) ? " kHz" : "0 kHz") + " has no code"};
    return std::nullopt;
  }
  n.freqCode = f->code;
  n.freqDigit = f->digit;
  if (c.kind != NavKind::kVor && c.kind != NavKind::kNdb) {
    // c.dme is set here, because the merge that makes a kNdbDme also stores its DME row. The NDB's
    // own kHz could not be paired with a channel.
    int paired = c.kind == NavKind::kNdbDme ? c.dme->frequency : r.frequency;
    n.dmeChannel = pairedChannel(paired);
    if (n.dmeChannel == 0) {
      why = {"no DME channel", "no DME channel pairs with " + std::to_string(paired) + "0 kHz"};
      return std::nullopt;
    }
  }
  n.comm = commCodes(c.kind);

  StationRecord& s = e.station;
  s.elevation = std::clamp(r.elevation, kLowestElevation, kHighestElevation);
  if (s.elevation != r.elevation)
    note = "elevation " + std::to_string(r.elevation) + " ft shown as " + std::to_string(s.elevation);
  // A VOR row carries its variation in extra; the others borrow the nearest VOR's, or take 0 when
  // there is none.
  std::optional<double> var = isVor(c.kind) ? std::optional<double>(r.extra) : variations.nearest(r.lat, r.lon);
  long v = var ? std::lround(*var) : 0;
  if (v < -99 || v > 99) {
    why = {"variation does not fit", "variation " + std::to_string(v) + " does not fit two digits"};
    return std::nullopt;
  }
  // The sign becomes a letter: -6 is stored as 6 and W, and 0 counts as E.
  s.variation = static_cast<int>(std::labs(v));
  s.variationSide = v < 0 ? 'W' : 'E';
  s.name = navaidName(r.name);
  return e;
}

std::string where(const Candidate& c) {
  return std::string(kindName(c.kind)) + " at line " + std::to_string(c.row->line);
}

}  // namespace

const char* kindName(NavKind k) {
  switch (k) {
    case NavKind::kVor: return "VOR";
    case NavKind::kVorDme: return "VOR-DME";
    case NavKind::kVortac: return "VORTAC";
    case NavKind::kTacan: return "TACAN";
    case NavKind::kDme: return "DME";
    case NavKind::kNdb: return "NDB";
    case NavKind::kNdbDme: return "NDB-DME";
  }
  return "";
}

std::string navaidName(const std::string& dataName) {
  std::string_view n = withoutDmeWord(dataName);
  for (std::string_view w : {"NDB-DME", "NDB/DME", "VOR-DME", "VOR/DME", "VORTAC", "TACAN", "VOR", "NDB", "LOM", "DME"}) {
    // The whole-name test comes first: past it, a name ending in w is longer than w, so the
    // character before w exists. Requiring a space there keeps "RADVOR" whole.
    if (n == w) {
      n = {};
      break;
    }
    if (endsWith(n, w) && n[n.size() - w.size() - 1] == ' ') {
      n.remove_suffix(w.size() + 1);
      break;
    }
  }
  while (!n.empty() && n.back() == ' ') n.remove_suffix(1);
  return stationText(n, 10);
}

// Code 12 has to be tested ahead of the last test, which would otherwise call it an ILS part.
const char* passReason(int code) {
  if (code == 12) return "DME of a VOR-DME, VORTAC or ILS (row code 12)";
  if (code >= 14) return "approach path point or GLS station (row codes 14 to 16)";
  if (code != 2 && code != 3 && code != 13) return "ILS part or marker (row codes 4 to 9)";
  return nullptr;
}

// Considers the VORs among rows alone, so a caller whose rows are already cut to a region should
// use the other overload.
NavaidDatabase buildNavaids(const std::vector<NavRow>& rows, const Region& region, ImportReport& report) {
  return buildNavaids(rows, vorPlaces(rows), region, report);
}

NavaidDatabase buildNavaids(const std::vector<NavRow>& rows, const std::vector<VorPlace>& vors, const Region& region,
                            ImportReport& report) {
  const double cLat = centreLat(region), cLon = centreLon(region);

  // Stations of the region, and the DME rows that may belong to them.
  std::vector<Candidate> cands;
  std::vector<const NavRow*> dmes;
  for (const NavRow& r : rows) {
    // Set aside whatever their position: the station may come later in the file, and a DME just
    // outside the region can belong to a station inside it.
    if (r.code == 13) {
      dmes.push_back(&r);
      continue;
    }
    if (const char* why = passReason(r.code)) {
      report.pass(kFile, why);
      continue;
    }
    if (!contains(region, r.lat, r.lon)) {
      report.pass(kFile, "outside the region");
      continue;
    }
    cands.push_back({&r, kindOf(r), nullptr, distanceNm(r.lat, r.lon, cLat, cLon)});
  }
  std::unordered_multimap<std::string, size_t> byIdent;
  // Indices, not pointers, because the loop below appends to cands, which may move its elements.
  // The appended DMEs are not entered here, so a later DME row cannot merge into them.
  for (size_t i = 0; i < cands.size(); ++i) byIdent.emplace(cands[i].row->ident, i);
  for (const NavRow* d : dmes) {
    Candidate* home = nullptr;
    double best = kCollocatedNm;
    auto [lo, hi] = byIdent.equal_range(d->ident);
    for (auto it = lo; it != hi; ++it) {
      Candidate& c = cands[it->second];
      double nm = distanceNm(d->lat, d->lon, c.row->lat, c.row->lon);
      // Tightening best leaves the nearest station within 10 nm. An NDB that already has a DME is
      // skipped, so a second DME row goes to another station or is treated as having none.
      if (c.row->code != 13 && nm <= best && !(isNdb(c.kind) && c.dme)) best = nm, home = &c;
    }
    if (home) {
      home->kind = withDme(home->kind, kindOf(*d));
      if (isNdb(home->kind)) home->dme = d;
    } else if (contains(region, d->lat, d->lon)) {
      cands.push_back({d, kindOf(*d), nullptr, distanceNm(d->lat, d->lon, cLat, cLon)});
    } else {
      report.pass(kFile, "outside the region");
    }
  }

  // The records, then one station per identifier.
  VorVariation variations(vors);
  struct Encoded {
    Candidate cand;
    NavaidEntry entry;
  };
  std::vector<Encoded> encoded;
  // Encoding comes before the choice among duplicates, so a navaid that cannot be encoded does not
  // take an identifier from one that can.
  for (const Candidate& c : cands) {
    Refusal why;
    std::string note;
    if (std::optional<NavaidEntry> e = encode(c, variations, why, note))
      encoded.push_back({c, std::move(*e)});
    else
      report.drop(kFile, c.row->line, why.reason, why.detail);
    if (!note.empty()) report.notes[kFile].push_back({c.row->line, note});
  }
  NavaidDatabase db;
  for (int i = 1; i <= kPlaceholders; ++i) {
    NavaidEntry p;
    p.ident = kPlaceholderPrefix + std::to_string(i);
    p.navaid.freqCode = kPlaceholderFrequencyCode;
    p.station.name = "RESERVED";
    db.navaids.push_back(p);
  }
  auto rankOf = [](const Encoded& e) {
    return KeyRank{e.entry.ident, rank(e.cand.kind), e.cand.centreNm, e.cand.row->line};
  };
  for (const Encoded* e : keepNearestPerKey(encoded, rankOf, [&](const Encoded& dropped, const Encoded& kept) {
         report.drop(kFile, dropped.cand.row->line, "duplicate identifier",
                     "identifier " + dropped.entry.ident + " taken by the " + where(kept.cand) + " (" +
                         kindName(dropped.cand.kind) + ")");
       })) {
    db.navaids.push_back(e->entry);
    // Counted after the duplicates are gone, so the counts match the list.
    ++report.kept[kindName(e->cand.kind)];
  }
  NavaidEntry sentinel;
  sentinel.ident = kSentinel;
  sentinel.station.name = "END";
  db.navaids.push_back(sentinel);
  return db;
}

}  // namespace wd::navimport
