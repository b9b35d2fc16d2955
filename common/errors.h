// Run-time errors with the station's error numbers, and the exceptions that
// unwind a program when it ends early or hands over to another program.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace wd {

// The error numbers the programs' handlers dispatch on.
enum ErrorNumber : int {
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kTypeMismatch = 13,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kOutOfStringSpace = 14,
  kDeviceTimeout = 24,
  kDeviceFault = 25,
  kBadFileMode = 54,
  kDeviceIoError = 57,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadRecordNumber = 63,
  kBadFileName = 64,
  kFileNotFound = 53,
  kPermissionDenied = 70,
  kDiskNotReady = 71,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
};

// A run-time error. Each program catches these in its one handler.
class RuntimeError : public std::exception {
 public:
  RuntimeError(int number, std::string detail = {});
  int number() const { return number_; }
  const std::string& detail() const { return detail_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  int number_;
  std::string detail_;
  std::string what_;
};

// The platform's message for an error number ("File not found").
std::string errorMessage(int number);

// Maps an errno value from a failed file operation to an error number.
int errorNumberFromErrno(int err);

[[noreturn]] void raise(int number, const std::string& detail = {});

// The program ends with an exit code (Esc at the shell, a finished request),
// and a one-line reason for standard error when it failed.
struct ProgramExit {
  ProgramExit(int exitCode = 0, std::string why = {}) : code(exitCode), reason(std::move(why)) {}
  int code;
  std::string reason;
};

// The program is replaced by another station program. Thrown only after the
// program file was found, so that a missing program is error 53 where the
// request was made.
struct ProgramReplaced {
  std::string name;     // as requested, e.g. "ZAROR"
  std::string path;     // the file found in the station directory
  std::string tail;     // command tail, words separated by blanks
};

}  // namespace wd
