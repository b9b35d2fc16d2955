/*
 * Cuts the stream into jobs that are views into the caller's bytes, which must outlive them.
 */
#include "tools/printview/print_jobs.h"

namespace wd {

std::vector<std::string_view> splitPrintJobs(std::string_view bytes) {
  std::vector<std::string_view> jobs;
  size_t start = 0;
  auto close = [&](size_t end) {
    std::string_view job = bytes.substr(start, end - start);
    if (job.find_first_not_of("\r\n") != std::string_view::npos) jobs.push_back(job);
    start = end;
  };
  for (size_t i = 0; i < bytes.size(); ++i) {
    // A reset at the very start of a job has nothing before it to close.
    if (bytes[i] == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '@' && i > start) close(i);
    if (bytes[i] == '\x0c') close(i + 1);
  }
  close(bytes.size());
  return jobs;
}

}  // namespace wd
