// Reading airway entries: LOADENTRY joins an entry's data records into its
// stream, SPLITSTREAM cuts a stream into the tokens of the expansion and
// inserts the COMBO pieces it references. A damaged file is error 63, never
// a shorter route: a pointer past the file, out of order or not of the
// writer's form, a stream without its end or with data after it, an item
// value the writer never stores, a COMBO reference outside COMBO.V, or a
// COMBO piece that is not legs from a leg on to a fix within its records.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wd {

// Records N(e) .. N(e + 1) - 1 of stem + "RAF" joined, N read from stem +
// "V". Empty when the entry has no records.
std::string loadEntry(std::string_view stem, int recordLength, int entry);

// Both files of a stem read whole, for a reader of every entry.
struct EntryFiles {
  std::string stem;
  int recordLength = 0;
  std::string pointers, data;
};
EntryFiles readEntryFiles(std::string_view stem, int recordLength);

// loadEntry from files read whole, with the same checks; the view lies in
// the files.
std::string loadEntry(const EntryFiles& files, int entry);
std::string_view entryBytes(const EntryFiles& files, int entry);

// The tokens of one airway group: places 1 .. size - 1 (place 0 unused), the
// current place, and the COMBO entries that a split inserted.
template <class Token>
struct TokenPlaces {
  explicit TokenPlaces(int places) : place(static_cast<size_t>(places) + 1), size(places) {}
  std::vector<Token> place;
  int size;
  int t = 1;
};
using AirwayTokens = TokenPlaces<std::string>;

// A token as a reader of fixes and legs needs it, without building its
// text: its first bytes (a fix's name, the crossover mark), their count (a
// raw token's whole length) and a leg's whole nautical miles.
struct StreamToken {
  uint32_t size = 0;
  std::array<char, 6> head{};
  int nm = 0;
  std::string_view text() const { return {head.data(), size < head.size() ? size : head.size()}; }
};
using StreamTokens = TokenPlaces<StreamToken>;

enum class SplitResult { kDone, kTooLarge };

struct Split {
  SplitResult result = SplitResult::kDone;
  int combos = 0;  // COMBO pieces inserted, each a tick for the caller
};

// Appends the tokens of a stream from place t on; t is left on the last
// token made. The COMBO pieces come from `combos` when given, else from the
// files.
Split splitStream(std::string stream, AirwayTokens& tokens, const EntryFiles* combos = nullptr);

// The same split into the same places, with the same checks, as StreamTokens;
// the stream and the COMBO files stay the caller's.
Split splitStream(std::string_view stream, StreamTokens& tokens, const EntryFiles* combos);

}  // namespace wd
