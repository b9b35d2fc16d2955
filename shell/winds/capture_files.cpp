/*
 * Writes the scrub notice to a capture file: an empty line, then the date, local time and zulu
 * time between two 79-dash rules.
 */
#include "shell/winds/capture_files.h"

#include <string>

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

}  // namespace wd
