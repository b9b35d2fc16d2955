#include "common/printer.h"

#include <cstdlib>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/printer_command.h"
#include "common/station_files.h"
#include "common/station_path.h"

namespace wd {
namespace {

std::optional<std::string> g_printerCommand;

// The printer file failing is the printer failing.
void appendToPrinterFile(const std::string& designPath, const std::string& bytes) {
  try {
    appendWholeFile(designPath, bytes);
  } catch (const RuntimeError& e) {
    raise(kDeviceFault, "printer file: " + e.detail());
  }
}

}  // namespace

void setPrinterCommand(std::optional<std::string> commandLine) { g_printerCommand = std::move(commandLine); }

void setPrinterCommandFromEnvironment() {
  const char* cmd = std::getenv("WINGDESK_PRINTER");
  if (cmd && *cmd)
    g_printerCommand = cmd;
  else
    g_printerCommand.reset();
}

bool isPrinterDevice(std::string_view device) {
  std::string d = upper(device);
  return d == "LPT1:" || d == "LPT1" || d == "PRN:" || d == "PRN";
}

Printer::Printer(std::string_view device) : device_(device), isDevice_(isPrinterDevice(device)) {
  // A bad name is an error at the open; the file itself is only written whole
  // when the print-out is delivered.
  if (!isDevice_) realPath(device_);
}

void Printer::write(std::string_view bytes) {
  if (!open_) raise(kBadFileMode, "printer closed");
  job_ += bytes;
}

void Printer::close() {
  if (!open_) return;
  open_ = false;
  if (!isDevice_) {
    writeWholeFile(device_, job_);
  } else if (g_printerCommand) {
    runPrinterCommand(*g_printerCommand, job_);
  } else {
    appendToPrinterFile(kPrinterOutFile, job_);
  }
}

}  // namespace wd
