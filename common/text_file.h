// Sequential text files: the field reader of the comma-separated records and
// the print-form writer. Lines are written with CR LF and read with CR LF, LF
// or CR; a Ctrl-Z ends a file.
#pragma once

#include <string>
#include <string_view>

namespace wd {

class TextInput {
 public:
  // OPEN FOR INPUT: a missing file is error 53.
  explicit TextInput(std::string_view designPath);
  // Reads from bytes already in memory (a capture, a test's text).
  static TextInput fromBytes(std::string bytes);

  bool eof() const { return pos_ >= text_.size(); }

  // LINE INPUT #: the rest of the current line; error 62 at the end of file.
  std::string readLine();

  // INPUT # of a text field: leading blanks skipped; the field runs to the
  // next comma or line end, which is consumed; a field that starts with a
  // double quote runs to the closing quote. Error 62 at the end of file.
  std::string readField();

  // INPUT # of a number: the value of the next field (see readField).
  double readNumber();

 private:
  TextInput() = default;
  void atLineEnd();
  std::string text_;
  size_t pos_ = 0;
};

class TextOutput {
 public:
  enum class Mode {
    kCreate,  // replaces the file when closed; until then the old one stays
    kAppend,  // appends in place, creating the file when missing
  };

  TextOutput(std::string_view designPath, Mode mode = Mode::kCreate);
  ~TextOutput();  // a file created but not closed is discarded
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;

  TextOutput& print(std::string_view text);
  TextOutput& printNumber(float v);  // the print form: " 5 "
  TextOutput& endLine();             // CR LF
  TextOutput& printLine(std::string_view text) { return print(text).endLine(); }

  void close();

 private:
  std::string name_;
  Mode mode_;
  std::string pending_;
  bool open_ = true;
};

}  // namespace wd
