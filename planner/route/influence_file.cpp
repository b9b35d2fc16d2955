/*
 * Saves the outcome of an automatic run as a small text file and loads it again. The writer and
 * the reader are mirror images: the fields of the first line and the byte positions in the
 * candidate lines have to be changed in both together.
 */
#include "planner/route/influence_file.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_files.h"
#include "common/text_file.h"

namespace wd {
namespace {

// A count of 5 is written as code 65, the letter A.
constexpr int kCountBase = 60;
constexpr char kLineMark = '\x9B';

// Pads or cuts to exactly 3, which brings a candidate line to the 1 + 12 + 3 = 16 bytes the reader
// insists on.
std::string padded3(std::string s) {
  s.resize(3, ' ');
  return s;
}

}  // namespace

std::string influencePath() { return std::string(kOmniDir) + "\\" + kInfluenceFile; }

void writeInfluence(const Influence& f) {
  TextOutput out(influencePath());
  out.print(f.entryVor).print(",").print(std::string(1, static_cast<char>(f.candidates.count + kCountBase)));
  out.print(",").print(f.exitVor).print(",");
  out.printNumber(f.course.course).print(",").printNumber(f.course.distance).print(",");
  out.printNumber(f.course.lat1).print(",").printNumber(f.course.lon1).endLine();
  for (int i = 1; i <= f.candidates.count; ++i)
    out.print(std::string(1, kLineMark))
        .print(f.candidates.entry[static_cast<size_t>(i)])
        .print(padded3(f.candidates.ident[static_cast<size_t>(i)]))
        .endLine();
  out.close();
}

Influence readInfluence() {
  TextInput in(influencePath());
  Influence f;
  f.entryVor = in.readField();
  std::string n = in.readField();
  f.exitVor = in.readField();
  f.course.course = static_cast<float>(in.readNumber());
  f.course.distance = static_cast<float>(in.readNumber());
  f.course.lat1 = static_cast<float>(in.readNumber());
  f.course.lon1 = static_cast<float>(in.readNumber());
  // Compared as unsigned, since a count of 68 or more gives a code above 127, negative where char
  // is signed.
  if (n.empty() || static_cast<unsigned char>(n[0]) < kCountBase) raise(kBadRecordNumber, "INFLUENC count");
  int count = static_cast<unsigned char>(n[0]) - kCountBase;
  if (count > kMaxCandidates) raise(kBadRecordNumber, "INFLUENC count");
  f.candidates.count = count;
  // Candidates count from 1, and one more slot follows for the end mark: 3 candidates take 5
  // slots, with slot 0 left empty.
  f.candidates.entry.assign(static_cast<size_t>(count) + 2, {});
  f.candidates.ident.assign(static_cast<size_t>(count) + 2, {});
  for (int i = 1; i <= count; ++i) {
    std::string line = in.readLine();
    if (line.size() < 16) raise(kBadRecordNumber, "INFLUENC candidate");
    f.candidates.entry[static_cast<size_t>(i)] = line.substr(1, 12);
    f.candidates.ident[static_cast<size_t>(i)] = trimRight(line.substr(13, 3));
  }
  f.candidates.entry[static_cast<size_t>(count) + 1] = kCandidateEnd;
  return f;
}

}  // namespace wd
