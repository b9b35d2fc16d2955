/*
 * Text files are held whole in memory. Input is loaded once, cut at the first Ctrl-Z, and used up
 * by moving pos_ forward, so fields, numbers and lines can be read in any mix. Output gathers in
 * pending_ and is handed on only by close(), which replaces the file or appends to it in one call.
 */
#include "common/text_file.h"

#include <algorithm>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_path.h"

namespace wd {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

void cutAtCtrlZ(std::string& s) {
  size_t z = s.find('\x1a');
  if (z != std::string::npos) s.resize(z);
}

}  // namespace

TextInput::TextInput(std::string_view designPath) : text_(readWholeFile(designPath)) { cutAtCtrlZ(text_); }

TextInput TextInput::fromBytes(std::string bytes) {
  TextInput in;
  in.text_.swap(bytes);
  cutAtCtrlZ(in.text_);
  return in;
}

// Steps over a single line end (CR LF, CR or LF) and otherwise stays put, so a blank line still
// reads as an empty one.
void TextInput::atLineEnd() {
  if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

std::string TextInput::readLine() {
  if (eof()) raise(kInputPastEnd);
  size_t start = pos_;
  // A last line without a line end gives npos here; min turns that into the end of the text.
  pos_ = std::min(text_.find_first_of("\r\n", pos_), text_.size());
  std::string line = text_.substr(start, pos_ - start);
  atLineEnd();
  return line;
}

std::string TextInput::readField() {
  if (eof()) raise(kInputPastEnd);
  while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  std::string field;
  if (pos_ < text_.size() && text_[pos_] == '"') {
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '"' && !isLineEnd(text_[pos_])) field += text_[pos_++];
    if (pos_ < text_.size() && text_[pos_] == '"') ++pos_;
    // Whatever follows the closing quote up to the separator is dropped.
    while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
  } else {
    while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) field += text_[pos_++];
  }
  // Takes one separator only: "x,,y" gives "x", "" and "y".
  if (pos_ < text_.size() && text_[pos_] == ',')
    ++pos_;
  else
    atLineEnd();
  return field;
}

double TextInput::readNumber() { return val(readField()); }

TextOutput::TextOutput(std::string_view designPath, Mode mode) : name_(designPath), mode_(mode) {
  realPath(name_);  // a bad name fails here, before anything is written
}

TextOutput::~TextOutput() {
  // Unwinding closes an appended file as CLOSE would; a created file that was
  // not closed is dropped so the old one stays whole.
  if (open_ && mode_ == Mode::kAppend) {
    // An error escaping a destructor would end the program.
    try {
      close();
    } catch (const RuntimeError&) {
    }
  }
}

TextOutput& TextOutput::print(std::string_view text) {
  if (!open_) raise(kBadFileMode, "text file closed");
  pending_ += text;
  return *this;
}

TextOutput& TextOutput::printNumber(float v) { return print(printForm(v)); }

TextOutput& TextOutput::endLine() { return print("\r\n"); }

void TextOutput::close() {
  if (!open_) return;
  // Cleared before the write, so after a failed append the destructor does not append again.
  open_ = false;
  if (mode_ == Mode::kCreate) {
    writeWholeFile(name_, pending_);
    return;
  }
  appendWholeFile(name_, pending_);
}

}  // namespace wd
