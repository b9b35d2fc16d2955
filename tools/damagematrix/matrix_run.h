// One request of the matrix on one station state: run in a child process on
// the headless console (virtual clock, so two runs of the same request on
// the same files write the same bytes), and classified against the run on
// the sound station.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace wd::matrix {

enum class Program { kPlanner, kShell, kConverter };

struct Request {
  std::string name;  // as the table shows it
  Program program = Program::kPlanner;
  std::string tail;
  std::string keys;
  double timeLimit = 600;  // virtual seconds
  std::map<std::string, std::string> handOver;  // files written just before the run (PASTE)
  // A hand-over plans and then waits at the menu for the pilot: waiting is
  // its normal end, and its errors are the menu's messages.
  bool waits = false;
};

// Files by their path in the station directory.
using Files = std::map<std::string, std::string>;

enum class Outcome { kCrash, kHang, kClearError, kSilentWrong, kHarmless };

const char* outcomeName(Outcome o);

struct RunReport {
  Outcome outcome = Outcome::kHarmless;
  bool succeeded = false;  // the request ended as a sound one does
  std::string note;        // why: the error, or the outputs that differ
  Files written;           // files created, changed or (as "") removed
};

// The run on the sound station to compare with: its report and the files
// it started from.
struct Baseline {
  const RunReport* report;
  const Files* station;
};

// Runs the request on a new station directory holding `station` and
// placeholders for `programs`. Without a baseline the run is only reported
// (written, succeeded); with one, a successful run is a silent wrong result
// when a file either run wrote ends up other than after the sound run.
RunReport runRequest(const Request& request, const Files& station, const std::vector<std::string>& programs,
                     const Baseline* baseline, double realSecondsLimit);

}  // namespace wd::matrix
