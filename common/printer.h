// The station printer (LPT1:, PRN:) and print-outs redirected to a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wd {

// The printer command (WINGDESK_PRINTER) that takes each job on its standard
// input; unset, jobs are appended to PRINTER.OUT in the station directory.
// The end of what the command writes to its output, and why it failed, is
// appended to PRINTER.LOG in the station directory (see printer_command.h).
void setPrinterCommand(std::optional<std::string> commandLine);
void setPrinterCommandFromEnvironment();

bool isPrinterDevice(std::string_view device);

class Printer {
 public:
  // The station printer for "LPT1:" or "PRN:", else a file of that name in
  // the station directory (replaced when the print-out is closed). A
  // print-out that is never closed, because an error unwound it, delivers
  // nothing: a job reaches the printer whole or not at all.
  explicit Printer(std::string_view device);
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  void write(std::string_view bytes);
  void writeLine(std::string_view bytes) { write(bytes); write("\r\n"); }
  // Delivers the job. A printer that fails is error 25.
  void close();

 private:
  std::string device_;
  bool isDevice_;
  std::string job_;
  bool open_ = true;
};

}  // namespace wd
