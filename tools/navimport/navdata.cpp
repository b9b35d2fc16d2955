#include "tools/navimport/navdata.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/navimport/data_cycle.h"

namespace wd::navimport {
namespace {

std::string readFile(const std::string& dir, const char* name) {
  std::filesystem::path p = std::filesystem::path(dir) / name;
  std::ifstream in(p, std::ios::binary);
  if (!in) {
    if (std::filesystem::exists(p.string() + ".gz"))
      throw std::runtime_error(p.string() + " is missing; decompress " + p.string() + ".gz first (gunzip)");
    throw std::runtime_error(p.string() + " is missing or unreadable");
  }
  std::ostringstream s;
  s << in.rdbuf();
  return std::move(s).str();
}

}  // namespace

NavData parseNavData(std::string nav, std::string fix, std::string awy, std::string apt) {
  NavData d;
  d.navBytes = std::move(nav);
  d.fixBytes = std::move(fix);
  d.awyBytes = std::move(awy);
  d.aptBytes = std::move(apt);
  d.nav = parseNavDat(d.navBytes);
  d.fix = parseFixDat(d.fixBytes);
  d.awy = parseAwyDat(d.awyBytes);
  d.apt = parseAptDat(d.aptBytes);
  return d;
}

NavData readNavData(const std::string& dir) {
  return parseNavData(readFile(dir, kNavFile), readFile(dir, kFixFile), readFile(dir, kAwyFile),
                      readFile(dir, kAptFile));
}

CycleInfo navDataCycle(const NavData& d) {
  CycleInfo info;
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
  std::filesystem::path p = std::filesystem::path(dir) / kNavFile;
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error(p.string() + " is missing or unreadable");
  std::string line;
  for (int i = 0; i < 2 && std::getline(in, line); ++i) {
  }
  return dataCycle(line);
}

}  // namespace wd::navimport
