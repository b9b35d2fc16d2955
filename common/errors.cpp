/*
 * Turns error numbers into message texts and errno values into error numbers, and throws the
 * exception that carries both number and text. A failed file operation typically goes from errno
 * through errorNumberFromErrno to raise.
 */
#include "common/errors.h"

#include <cerrno>

namespace wd {

RuntimeError::RuntimeError(int number, std::string detail)
    : number_(number), detail_(std::move(detail)) {
  // Built once here, so that what() only hands out a pointer and can be noexcept. Number 53 with
  // detail "X" reads "File not found: X".
  what_ = errorMessage(number_);
  if (!detail_.empty()) what_ += ": " + detail_;
}

std::string errorMessage(int number) {
  switch (number) {
    case kIllegalFunctionCall: return "Illegal function call";
    case kOverflow: return "Overflow";
    case kOutOfMemory: return "Out of memory";
    case kSubscriptOutOfRange: return "Subscript out of range";
    case kDivisionByZero: return "Division by zero";
    case kOutOfStringSpace: return "Out of string space";
    case kDeviceTimeout: return "Device timeout";
    case kDeviceFault: return "Device fault";
    case kBadFileMode: return "Bad file mode";
    case kFileNotFound: return "File not found";
    case kDeviceIoError: return "Device I/O error";
    case kDiskFull: return "Disk full";
    case kInputPastEnd: return "Input past end of file";
    case kBadRecordNumber: return "Bad record number";
    case kBadFileName: return "Bad file name";
    case kPermissionDenied: return "Permission denied";
    case kDiskNotReady: return "Disk not ready";
    case kPathFileAccessError: return "Path/File access error";
    case kPathNotFound: return "Path not found";
    default: return "Unprintable error " + std::to_string(number);
  }
}

int errorNumberFromErrno(int err) {
  switch (err) {
    // ENOENT also covers a missing directory within the path, so that case gives 53 too; 76 comes
    // from ENOTDIR alone.
    case ENOENT: return kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kPermissionDenied;
    case ENOSPC:
    case EDQUOT: return kDiskFull;
    case ENOMEM: return kOutOfMemory;
    case EISDIR:
    case ELOOP: return kPathFileAccessError;
    case ENAMETOOLONG: return kBadFileName;
    // Everything unlisted, even 0, becomes 57, so call this only after a failure.
    default: return kDeviceIoError;
  }
}

// Inside this namespace the name hides the C library's raise; sending a signal takes ::raise.
void raise(int number, const std::string& detail) { throw RuntimeError(number, detail); }

}  // namespace wd
