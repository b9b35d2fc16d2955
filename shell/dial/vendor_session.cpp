#include "shell/dial/vendor_session.h"

#include "common/errors.h"
#include "common/fatal_signals.h"
#include "common/numbers.h"
#include "common/programs.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "common/text_file.h"
#include "shell/dial/area_files.h"
#include "shell/dial/dial_record.h"
#include "shell/dial/vendor_profiles.h"
#include "shell/dial/weather_requests.h"
#include "shell/state/shell_state.h"
#include "winds/capture_files.h"

namespace wd {
namespace {

void deleteIfPresent(const char* name) {
  if (fileExists(name)) deleteFile(name);
}

// DIAL holds the password: it goes when the call is over, also when the
// program is missing, the call fails or the shell crashes during it.
struct DialRemover {
  DialRemover() { setFatalRemoveFile(realPath(kDialFile).c_str()); }
  ~DialRemover() {
    setFatalRemoveFile(nullptr);
    try {
      deleteIfPresent(kDialFile);
    } catch (...) {
    }
  }
};

std::string commandLine(const std::vector<std::string>& argv) {
  std::string line;
  for (const std::string& w : argv) line += (line.empty() ? "" : " ") + w;
  return line;
}

void writeWeatherRequests(int entry, const VendorProfile& profile) {
  if (!profile.routeTerminator.empty()) {
    TextOutput zulu(kRouteWeatherFile, TextOutput::Mode::kAppend);
    zulu.printLine(profile.routeTerminator);
    zulu.close();
  }
  std::vector<std::string> lines =
      weatherRequests(profile, routeIdentifiers(), chosenAreas(false, entry), chosenAreas(true, entry));
  TextOutput out(kWeatherRequestFile);
  for (const std::string& l : lines) out.printLine(l);
  out.close();
}

// Runs the program of a call; a missing one is the "not installed" box.
void runTerminal(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty() || findProgram(argv[0]).empty()) raise(kFileNotFound, "terminal program");
  runAndWait(commandLine(argv));
}

}  // namespace

std::vector<std::string> terminalCommand(int entry, const std::string& dialMode,
                                         const std::string& servedAlarmVendor) {
  if (entry >= kFirstDuatEntry) return {kDuatProgram, servedAlarmVendor + std::to_string(entry)};
  const VendorProfile& p = vendorProfile(entry);
  std::vector<std::string> argv = {p.program, dialMode};
  if (!p.network.empty()) argv.push_back(p.network);
  return argv;
}

std::vector<std::string> routeIdentifiers() {
  TextInput in(kRouteWeatherFile);
  for (int i = 0; i < 3; ++i) in.readLine();
  std::vector<std::string> idents;
  while (!in.eof()) idents.push_back(in.readLine());
  return idents;
}

void startVendorSession(int entry, const DirectoryEntry& record) {
  ShellState& s = shell();
  const VendorProfile& profile = vendorProfile(entry);
  DialRemover removeDial;
  writeWholeFile(kDialFile, dialRecord(record, profile, s.dialMode), 0600);
  s.calledEntryName = padRight(left(record.name, 16), 16);
  s.dialCompleted = false;
  s.activityTitle = framedTitle(kModemTitle);
  std::vector<std::string> argv = terminalCommand(entry, s.dialMode, s.servedAlarmVendor);
  const bool duat = entry >= kFirstDuatEntry;
  if (!duat && s.dialMode == "1") writeWeatherRequests(entry, profile);
  // The capture DIAL names: in weather mode an old briefing must not pass
  // for the new one.
  deleteIfPresent(s.dialMode == "1" ? kWeatherCapture : kWindsCapture);
  runTerminal(argv);
  s.activityTitle.clear();
  // A DUAT entry leaves the directory whatever the call did.
  if (!duat) s.dialCompleted = true;
}

}  // namespace wd
