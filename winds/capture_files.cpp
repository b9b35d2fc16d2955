/*
 * Writes the fixed text blocks of the capture files. The scrub opens the file itself, writes the
 * stamp and closes it, while the disconnect block goes to an output the caller has opened and
 * still has to close.
 */
#include "winds/capture_files.h"

#include <string>

#include "common/numbers.h"
#include "common/text_file.h"

namespace wd {

void rewriteCaptureScrubbed(std::string_view path, std::string_view date, std::string_view time,
                            std::string_view zuluTime) {
  const std::string rule(79, '-');
  TextOutput out(path);
  out.endLine();
  out.printLine(rule);
  out.print("Scrubbed: ").print(date).print(" / ").print(time).print(" lcl / ").printLine(zuluTime);
  out.printLine(rule);
  out.close();
}

void appendDisconnectBlock(TextOutput& out, std::string_view date, std::string_view time,
                           std::string_view zuluTime, std::string_view entryName) {
  out.printLine(std::string(79, '-'));
  out.print("Disconnect: ").print(date).print(" / ").print(time).print(" lcl / ").print(zuluTime);
  // The name is padded to 16 characters, which keeps the closing ">>>" in one column for shorter
  // names.
  out.print(" <<<").print(padRight(entryName, 16)).printLine(">>>");
  out.printLine("Capture ends here; the station filed what came before.");
  out.printLine(std::string(79, '='));
}

}  // namespace wd
