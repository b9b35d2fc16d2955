// The bytes a terminal sends for a key, as the PC key they stand for. The
// forms of the Linux console, xterm, tmux, screen and rxvt are all known, so
// the keys work whatever TERM says.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wd {

struct TerminalKey {
  size_t length = 0;  // bytes taken; 0 while they may still grow into a longer key
  std::string key;    // the PC key; "" for bytes that stand for nothing here
};

// The key at the start of `bytes` (UTF-8 text and escape sequences). With
// `complete` set, no more bytes came in time: a lone Esc is the Esc key and a
// sequence cut short is dropped. An escape sequence no PC key matches is
// taken whole and stands for nothing, so it never reads as Esc.
TerminalKey decodeTerminalKey(std::string_view bytes, bool complete);

}  // namespace wd
