#include "navdb/xsctn_writer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "common/numbers.h"
#include "common/station_path.h"
#include "navdb/run_indexes.h"
#include "navdb/xsctn_record.h"

namespace wd {
namespace {

std::string key(std::string_view name) { return padRight(name, 5); }

// The look-up's starting fractions, in double precision: the filler count
// below divides by 1 - f.
double startFraction(std::string_view name) {
  std::string k = key(name);
  return k > "R    " ? 0.6 : k > "M    " ? 0.4 : k > "F    " ? 0.3 : 0.0;
}

// The last record a scan with fraction f can start from in an index of r
// records, whether the reader rounds f x r or truncates it, in single or
// double precision.
long latestStart(double f, long r) {
  return static_cast<long>(std::ceil(static_cast<double>(static_cast<float>(f)) * static_cast<double>(r)));
}

std::string fillerName(long i) {
  const long span = 0xfe - 0x21 + 1;
  i = std::min(i, span * span - 1);  // past that the fillers repeat, which the scan does not mind
  std::string n = "F \x7f";
  n += static_cast<char>(0x21 + i / span);
  n += static_cast<char>(0x21 + i % span);
  return n;
}

}  // namespace

std::string_view XsctnRecord::name() const {
  std::string_view k(key.data(), key.size());
  return k.substr(0, k.find_last_not_of(' ') + 1);
}

XsctnRecord xsctnRecord(std::string_view name, std::string_view record) {
  XsctnRecord r;
  r.key.fill(' ');
  name.copy(r.key.data(), r.key.size());
  r.record.fill('\0');
  record.copy(r.record.data(), r.record.size());
  return r;
}

XsctnLayout layoutXsctn(std::vector<XsctnEntry> entries) {
  std::vector<XsctnRecord> records;
  records.reserve(entries.size());
  for (const XsctnEntry& e : entries) {
    std::string r = encodeXsctnRecord(e.fixText);
    if (r.empty()) throw std::invalid_argument("fix text of " + e.name + " has no record");
    records.push_back(xsctnRecord(e.name, r));
  }
  return layoutXsctnRecords(std::move(records));
}

XsctnLayout layoutXsctnRecords(std::vector<XsctnRecord> entries) {
  if (!std::is_sorted(entries.begin(), entries.end())) std::sort(entries.begin(), entries.end());
  const long n = static_cast<long>(entries.size());

  // For each fraction, how many names come before its first name.
  struct Group {
    double f;
    long before;
  };
  std::vector<Group> groups;
  for (long i = 0; i < n; ++i) {
    double f = startFraction(entries[static_cast<size_t>(i)].name());
    if (f > 0 && (groups.empty() || groups.back().f != f)) groups.push_back({f, i});
  }

  // Fillers sit before every group with f > 0; each adds one to the group's
  // first record and at most 0.6 to its start, so enough of them always do.
  long fillers = 0;
  for (bool ok = false; !ok;) {
    ok = true;
    for (const Group& g : groups) {
      long first = 3 + g.before + fillers;
      long need = latestStart(g.f, 2 + n + fillers) + 1;
      if (first < need) {
        fillers += static_cast<long>(std::ceil(static_cast<double>(need - first) / (1 - g.f)));
        ok = false;
      }
    }
  }

  XsctnLayout out;
  out.fillers = fillers;
  out.index.reserve(static_cast<size_t>(n + fillers) * kXsctnIndexLength);
  out.data.reserve(static_cast<size_t>(n + fillers) * kXsctnDataLength);
  const std::string fillerData = encodeXsctnRecord("       00       ");
  long firstLate = groups.empty() ? n : groups.front().before;
  for (long i = 0; i < n; ++i) {
    if (i == firstLate)
      for (long j = 0; j < fillers; ++j) {
        out.index += key(fillerName(j));
        out.data += fillerData;
      }
    const XsctnRecord& e = entries[static_cast<size_t>(i)];
    out.index.append(e.key.data(), e.key.size());
    out.data.append(e.record.data(), e.record.size());
  }
  return out;
}

void writeXsctnFiles(const XsctnLayout& layout, std::string_view headerText) {
  std::filesystem::create_directories(realPath(kXsctnDir));
  std::string index = padRight(headerText, 5) + padRight(std::to_string(kXsctnBase), 5);
  index += layout.index;
  forgetRunIndexes();
  writeWholeFile(kXsctnData, layout.data);
  writeWholeFile(kXsctnIndex, index);
}

}  // namespace wd
