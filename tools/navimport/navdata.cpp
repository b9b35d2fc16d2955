#include "tools/navimport/navdata.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tools/navimport/data_cycle.h"

namespace wd::navimport {
namespace {

std::filesystem::path inputPath(const std::string& dir, const char* name) {
  std::filesystem::path p = std::filesystem::path(dir) / name;
  if (!std::filesystem::exists(p) && std::filesystem::exists(p.string() + ".gz"))
    throw std::runtime_error(p.string() + " is missing; decompress " + p.string() + ".gz first (gunzip)");
  return p;
}

// The whole file in one read of its size.
std::string readFile(const std::string& dir, const char* name) {
  std::filesystem::path p = inputPath(dir, name);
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
  d.navBytes = std::move(nav);
  d.fixBytes = std::move(fix);
  d.awyBytes = std::move(awy);
  d.nav = parseNavDat(d.navBytes);
  d.fix = parseFixDat(d.fixBytes);
  d.awy = parseAwyDat(d.awyBytes);
  d.apt = parseAptDat(apt);
  return d;
}

NavData readNavData(const std::string& dir) {
  NavData d;
  d.navBytes = readFile(dir, kNavFile);
  d.fixBytes = readFile(dir, kFixFile);
  d.awyBytes = readFile(dir, kAwyFile);
  d.nav = parseNavDat(d.navBytes);
  d.fix = parseFixDat(d.fixBytes);
  d.awy = parseAwyDat(d.awyBytes);
  d.apt = readAptDat(inputPath(dir, kAptFile).string());
  return d;
}

void requireWholeInput(const NavData& d) {
  std::string why;
  for (const FileReport* r : {&d.nav.report, &d.fix.report, &d.awy.report, &d.apt.report}) {
    if (r->lines < 2)
      why += "\n  " + r->name + " is empty";
    else if (!r->ended)
      why += "\n  " + r->name + " is cut short (no end line \"99\")";
  }
  if (!why.empty()) throw std::runtime_error("the data is not whole; the station is left as it was:" + why);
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
