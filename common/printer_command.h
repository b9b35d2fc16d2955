// A printer command that takes a job on its standard input: bounded in time
// and in what it may say.
#pragma once

#include <string>

namespace wd {

// How long a printer command may take once its input is closed (or without
// taking any of the job); then it is ended and the job is a device time-out.
inline constexpr double kPrinterTimeLimit = 30;
// What is kept of a job's output for the printer log: its end.
inline constexpr size_t kPrinterOutputTail = 4096;
// The printer log is set aside as one older copy when it would pass this.
inline constexpr long kPrinterLogLimit = 1L << 20;

// Tests shorten the limit.
void setPrinterTimeLimit(double seconds);

// Runs the command line (split on blanks, no shell) with the job on its
// input; what it writes goes to PRINTER.LOG, at most the tail of it. A
// command that fails is error 25, one that does not finish in time 24.
void runPrinterCommand(const std::string& commandLine, const std::string& job);

// Appends an entry to PRINTER.LOG, first setting a log that would outgrow
// its bound aside as PRINTER.OLD.
void appendPrinterLog(const std::string& entry);

}  // namespace wd
