/*
 * Collects the four X-Plane files into one NavData. readNavData finds the files and reads them
 * whole or, with cut, in pieces; parseNavData works from strings instead. Both end in
 * placeAirwayFixes, which needs the navaid and fix rows parsed before it. requireWholeInput and
 * navDataCycle judge the data by the reports that came with the rows, while navDatCycle reads the
 * head of the navaid file alone.
 */
#include "tools/navimport/navdata.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <stdexcept>
#include <tuple>

#include "tools/navimport/data_cycle.h"

namespace wd::navimport {
namespace {

// With neither name present the plain path comes back, and the reader has to report it missing.
// apt.dat has no second name, so earthName is null for it.
std::filesystem::path inputPath(const std::string& dir, const char* name, const char* earthName = nullptr) {
  std::filesystem::path p = std::filesystem::path(dir) / name;
  if (earthName) {
    std::filesystem::path e = std::filesystem::path(dir) / earthName;
    if (std::filesystem::exists(e)) {
      if (std::filesystem::exists(p))
        throw std::runtime_error(dir + " holds both " + name + " and " + earthName + ": keep one");
      p = e;
    }
  }
  if (!std::filesystem::exists(p) && std::filesystem::exists(p.string() + ".gz"))
    throw std::runtime_error(p.string() + " is missing; decompress " + p.string() + ".gz first (gunzip)");
  return p;
}

// The whole file in one read of its size.
std::string readFile(const std::filesystem::path& p) {
  // Opened at the end so that tellg gives the size; seekg goes back for the read. An empty file
  // gives an empty string and is left to requireWholeInput.
  std::ifstream in(p, std::ios::binary | std::ios::ate);
  std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (size < 0) throw std::runtime_error(p.string() + " is missing or unreadable");
  std::string bytes(static_cast<size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
    throw std::runtime_error(p.string() + " could not be read whole");
  return bytes;
}

}  // namespace

NavData parseNavData(std::string nav, std::string fix, std::string awy, std::string apt) {
  NavData d;
  // The strings move into d before parsing because the rows keep views into them. apt is parsed
  // from the argument, as its bytes are not held.
  d.navBytes = std::move(nav);
  d.fixBytes = std::move(fix);
  d.awyBytes = std::move(awy);
  d.nav = parseNavDat(d.navBytes);
  d.vors = vorPlaces(d.nav.rows);
  d.fix = parseFixDat(d.fixBytes);
  d.awy = parseAwyDat(d.awyBytes);
  d.apt = parseAptDat(apt);
  placeAirwayFixes(d);
  return d;
}

NavData readNavData(const std::string& dir, const Region* cut) {
  NavData d;
  std::filesystem::path nav = inputPath(dir, kNavFile, kEarthNavFile), fix = inputPath(dir, kFixFile, kEarthFixFile),
                        awy = inputPath(dir, kAwyFile, kEarthAwyFile), apt = inputPath(dir, kAptFile);
  if (cut) {
    // The three small files are read beside apt.dat, which alone takes
    // longer than they do together; apt.dat on this thread, whose memory
    // the compiling after reuses once its rows are freed. The results are
    // taken in the order apt, nav, fix, awy: a failure names the file it
    // always named.
    auto aside = [](auto read) { return std::async(std::launch::async, std::move(read)); };
    // Fills d.vors on its own thread while this one fills d.apt, so d.vors may be read once
    // navRows.get() has returned. If readAptDat throws, the futures' destructors wait for the
    // threads before d and the paths, which the lambdas refer to, are destroyed.
    auto navRows = aside([&] { return readNavDat(nav.string(), cut, d.vors); });
    auto fixRows = aside([&] { return readFixDat(fix.string(), cut); });
    auto awyRows = aside([&] { return readAwyDat(awy.string(), cut); });
    d.apt = readAptDat(apt.string(), kReadChunk, cut);
    d.nav = navRows.get();
    d.fix = fixRows.get();
    d.awy = awyRows.get();
  } else {
    d.navBytes = readFile(nav);
    d.fixBytes = readFile(fix);
    d.awyBytes = readFile(awy);
    d.nav = parseNavDat(d.navBytes);
    d.vors = vorPlaces(d.nav.rows);
    d.fix = parseFixDat(d.fixBytes);
    d.awy = parseAwyDat(d.awyBytes);
    d.apt = readAptDat(apt.string());
  }
  // Messages then name the file actually read, which may be earth_nav.dat.
  d.nav.report.name = nav.filename().string();
  d.fix.report.name = fix.filename().string();
  d.awy.report.name = awy.filename().string();
  placeAirwayFixes(d);
  return d;
}

void placeAirwayFixes(NavData& d) {
  if (d.awy.report.layout < 1100) return;
  // By identifier, region and kind; en-route rows before terminal ones.
  std::map<std::tuple<std::string, std::string, int>, std::pair<Point, bool>> at;
  // The first row to claim a key keeps it unless it is terminal and an en-route row follows. The
  // code order below therefore matters: an en-route VOR stays over a later TACAN, while a terminal
  // VOR gives way to an en-route TACAN.
  auto add = [&](const std::string& id, const std::string& region, int kind, double lat, double lon, bool enroute) {
    auto [it, added] = at.try_emplace({id, region, kind}, Point{lat, lon}, enroute);
    if (!added && enroute && !it->second.second) it->second = {Point{lat, lon}, true};
  };
  for (const FixRow& f : d.fix.rows) add(std::string(f.name()), std::string(f.region()), kAirwayFix, f.lat, f.lon, f.enroute());
  // A VHF fix is the VOR, else the TACAN or DME, of its identifier.
  for (int code : {3, 13, 12, 2})
    for (const NavRow& n : d.nav.rows)
      if (n.code == code) add(n.ident, n.region, code == 2 ? kAirwayNdb : kAirwayVhf, n.lat, n.lon, n.terminal == "ENRT");
  std::vector<AirwayRow> placed;
  placed.reserve(d.awy.rows.size());
  for (AirwayRow& r : d.awy.rows) {
    auto from = at.find({r.from, r.fromRegion, r.fromKind}), to = at.find({r.to, r.toRegion, r.toKind});
    if (from == at.end() || to == at.end()) {
      const AirwayRow& w = r;
      bool f = from == at.end();
      // When both ends are unknown, the from fix is the one named. The row count goes down as
      // well, since the row is not placed.
      d.awy.report.problems.push_back({w.line, "fix " + (f ? w.from : w.to) + " (region " + (f ? w.fromRegion : w.toRegion) +
                                                   ") is in neither the fix nor the navaid file"});
      --d.awy.report.rows;
      continue;
    }
    r.fromPos = from->second.first;
    r.toPos = to->second.first;
    placed.push_back(std::move(r));
  }
  d.awy.rows = std::move(placed);
}

void requireWholeInput(const NavData& d) {
  std::string why;
  // Faults are gathered before throwing, so one run names them for the four files. A file gets one
  // message at most, the first that applies.
  for (const FileReport* r : {&d.nav.report, &d.fix.report, &d.awy.report, &d.apt.report}) {
    if (r->lines < 2)
      why += "\n  " + r->name + " is empty";
    else if (r->layout == 0)
      why += "\n  " + r->name + " is in a layout this importer does not read (\"" + r->version.substr(0, 20) + "\")";
    else if (!r->ended)
      why += "\n  " + r->name + " is cut short (no end line \"99\")";
  }
  if (!why.empty()) throw std::runtime_error("the data is not whole; the station is left as it was:" + why);
}

CycleInfo navDataCycle(const NavData& d) {
  CycleInfo info;
  // The first file to name a cycle sets it and later ones are compared with it: 2013.10, none,
  // 2013.09 gives 2013.10 and agree false. A file without a cycle does not count as disagreeing.
  for (const FileReport* r : {&d.nav.report, &d.fix.report, &d.awy.report, &d.apt.report}) {
    if (r->cycle.empty()) continue;
    if (info.cycle.empty())
      info.cycle = r->cycle;
    else if (r->cycle != info.cycle)
      info.agree = false;
  }
  return info;
}

std::string navDatCycle(const std::string& dir) {
  std::filesystem::path p = inputPath(dir, kNavFile, kEarthNavFile);
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error(p.string() + " is missing or unreadable");
  std::string line;
  // The first line is read just to get past it; the second, left in line, is where the cycle is
  // looked for.
  for (int i = 0; i < 2 && std::getline(in, line); ++i) {
  }
  return dataCycle(line);
}

}  // namespace wd::navimport
