// Fuzzes the text-field reader and the value of a text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/text_file.h"

// Field, number and line reads take turns on one input, so each starts wherever the last one
// stopped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  auto in = wd::TextInput::fromBytes(bytes);
  try {
    for (int i = 0; !in.eof() && i < 10000; ++i) {
      switch (i % 3) {
        case 0: (void)in.readField(); break;
        case 1: (void)in.readNumber(); break;
        default: (void)in.readLine(); break;
      }
    }
  } catch (const wd::RuntimeError&) {
  }
  // A try of its own: the whole input still goes through val when the reads ended in an error.
  try {
    (void)wd::printForm(static_cast<float>(wd::val(bytes)));
  } catch (const wd::RuntimeError&) {
  }
  return 0;
}
