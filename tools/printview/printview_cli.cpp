/*
 * Runs one print job from command line to output files. The words are sorted into options first,
 * then the whole input is read into memory, cut down to one job when asked, and parsed once into
 * lines that the text, PDF and PNG writers share. A bad command line returns 2 before any input is
 * read, and an unreadable input or a missing job returns 1 before any output is opened. Once
 * writing has begun, a failed output only sets the status to 1 and the remaining outputs are still
 * tried.
 */
#include "tools/printview/printview_cli.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "tools/printview/page_layout.h"
#include "tools/printview/page_render.h"
#include "tools/printview/print_jobs.h"
#include "tools/printview/print_stream.h"
#include "tools/printview/print_text.h"

namespace wd {
namespace {

constexpr const char* kUsage = R"(Usage: printview [--text out.txt] [--pdf out.pdf] [--png out.png]
                 [--job N | --last] [input]

Shows what an Epson-style dot-matrix printer makes of a print job, such as
the station's PRINTER.OUT or a print-out redirected to a file. The input
(standard input when it is missing or "-") may hold many jobs one after
another. With no output named, the text goes to standard output.

  --text FILE   UTF-8 text, "-" for standard output: each printed line as
                its characters, LF line ends, print modes dropped. A form
                feed followed by more lines is the line
                "~~~~~~~~~~~~~~~~~~~~ form feed ~~~~~~~~~~~~~~~~~~~~".
  --pdf FILE    every page, as printed on 10.5 x 11 in paper.
  --png FILE    every page at 150 dots per inch (1575 x 1650 pixels): page 1
                to FILE, page 2 to FILE with "-2" before ".png", and so on.
  --job N       only the N-th job of the input (from 1); a job starts with
                the printer reset ESC @ or after the form feed that ended
                the job before it.
  --last        only the last job.
  -h, --help    this page.

How the printer reads the bytes (code page 437):
  ESC @         reset: condensed and double width off
  ESC x         any other escape sequence: ESC and the byte after it dropped
  SI  0x0F      condensed print on (17 characters per inch instead of 10)
  DC2 0x12      condensed print off
  SO  0x0E      double width on, to the end of the line
  DC4 0x14      double width off
  CR LF, LF, CR end a line; a lone CR starts a new line rather than
                printing over the old one
  FF  0x0C      ends the line and the page
  HT  0x09      blanks to the next multiple of 8 characters
  0x80-0x9F     the same controls as 0x00-0x1F, as the printer's default
                mode reads them: 0x8F condensed on, 0x92 off, 0x8E double
                width on, 0x94 off, 0x8C form feed, ...
  other bytes below 0x20, and DEL, are ignored; every other byte is printed.

On paper: 0.5 in margins, 6 lines per inch, 60 lines to a page; a line wider
than the 9.5 in carriage (95 characters at 10 per inch, 162 condensed) goes
on in the next line. The font is DejaVu Sans Mono (fonts-dejavu-core).
)";

bool readInput(const std::string& name, std::istream& in, std::string& bytes, std::ostream& err) {
  if (name == "-") {
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return true;
  }
  // Binary mode keeps the CR, LF and control bytes as they are, since the parser gives each of
  // them a meaning.
  std::ifstream file(name, std::ios::binary);
  if (!file) {
    err << "printview: cannot read " << name << "\n";
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(file), {});
  if (file.bad()) {
    err << "printview: cannot read " << name << "\n";
    return false;
  }
  return true;
}

bool writeText(const std::string& name, const std::string& text, std::ostream& out, std::ostream& err) {
  if (name == "-") {
    out << text;
    out.flush();
    // The flush comes before this test, so a write that fails only when the buffer is emptied
    // still counts as a failure.
    return static_cast<bool>(out);
  }
  std::ofstream file(name, std::ios::binary | std::ios::trunc);
  file << text;
  // Closing writes out what is still buffered and marks the stream failed if that goes wrong. The
  // one test below therefore covers opening, writing and closing, and has to come after this line.
  file.close();
  if (!file) {
    err << "printview: cannot write " << name << "\n";
    return false;
  }
  return true;
}

}  // namespace

int runPrintview(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  // An optional tells an option that was not given from one given an empty word: --job "" is set
  // and gets refused, while no --job at all means the whole input. An option given twice keeps its
  // last value.
  std::optional<std::string> textFile, pdfFile, pngFile, input, jobText;
  bool last = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Help is given as soon as the loop reaches it, so files named before it are not touched, but
    // a mistake earlier on the line still returns 2.
    if (arg == "-h" || arg == "--help") {
      out << kUsage;
      return 0;
    }
    // Points at the variable that the next word fills, or is null when the word is not an option
    // with a value.
    std::optional<std::string>* target = arg == "--text" ? &textFile
                                         : arg == "--pdf" ? &pdfFile
                                         : arg == "--png" ? &pngFile
                                         : arg == "--job" ? &jobText
                                                          : nullptr;
    if (arg == "--last") {
      last = true;
    } else if (target) {
      // The word after the option is taken as it stands, even with a leading "-". That lets
      // "--text -" mean standard output, and "--job -1" reach the number check instead of being an
      // unknown option.
      if (i + 1 == args.size()) {
        err << "printview: " << arg << " needs a file name\n" << "Try 'printview --help'.\n";
        return 2;
      }
      *target = args[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A lone "-" does not get here, as the test above wants more than one character; it becomes
      // the input name.
      err << "printview: unknown option " << arg << "\n" << "Try 'printview --help'.\n";
      return 2;
    } else if (input) {
      err << "printview: only one input, please\n" << "Try 'printview --help'.\n";
      return 2;
    } else {
      input = arg;
    }
  }
  if (!textFile && !pdfFile && !pngFile) textFile = "-";
  // 0 stands for no job number given, as valid numbers start at 1.
  long job = 0;
  if (jobText) {
    char* end = nullptr;
    job = std::strtol(jobText->c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "2x" leaves *end at 'x' and is
    // refused. An empty word leaves *end at the terminator and needs its own test.
    if (last || jobText->empty() || *end != '\0' || job < 1) {
      err << "printview: --job takes a job number from 1, without --last\n" << "Try 'printview --help'.\n";
      return 2;
    }
  }

  std::string bytes;
  std::string inputName = input.value_or("-");
  if (!readInput(inputName, in, bytes, err)) return 1;
  if (job > 0 || last) {
    std::vector<std::string_view> jobs = splitPrintJobs(bytes);
    // With --last the number is still 0, so only an input without jobs fails here. A number too
    // large for long was capped by strtol and fails the comparison.
    if (jobs.empty() || static_cast<size_t>(job) > jobs.size()) {
      err << "printview: " << inputName << " holds " << jobs.size() << (jobs.size() == 1 ? " job" : " jobs") << "\n";
      return 1;
    }
    // The jobs are views, so the chosen one is copied into a new string before bytes is replaced.
    // Numbers count from 1: --job 2 takes jobs[1].
    bytes = std::string(last ? jobs.back() : jobs[static_cast<size_t>(job) - 1]);
  }
  std::vector<PrintLine> lines = parsePrintStream(bytes);

  int status = 0;
  if (textFile && !writeText(*textFile, printText(lines), out, err)) status = 1;
  if (pdfFile || pngFile) {
    // Pages are laid out once for both writers, and not at all when only text is wanted.
    std::vector<Page> pages = layOutPages(lines);
    try {
      if (pdfFile) writePdf(pages, *pdfFile, inputName == "-" ? "print job" : inputName);
    } catch (const std::runtime_error& e) {
      err << "printview: cannot write " << e.what() << "\n";
      status = 1;
    }
    // A try block of its own lets the PNG files be written even when the PDF failed.
    try {
      if (pngFile) writePngs(pages, *pngFile);
    } catch (const std::runtime_error& e) {
      err << "printview: cannot write " << e.what() << "\n";
      status = 1;
    }
  }
  return status;
}

}  // namespace wd
