#include "navdb/airway_reader.h"

#include <array>
#include <cmath>
#include <utility>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/station_files.h"
#include "common/station_path.h"
#include "navdb/airway_stream.h"

namespace wd {
namespace {

[[noreturn]] void damaged(std::string_view stem, const std::string& what) {
  raise(kBadRecordNumber, std::string(stem) + " " + what);
}

std::string numberWithoutBlank(float v) {
  // A whole number of up to seven digits prints as its digits: the stream's
  // legs and segments, thousands a route.
  if (v == static_cast<float>(static_cast<long>(v)) && std::fabs(v) < 1e7f) return std::to_string(static_cast<long>(v));
  std::string t = numberText(v);
  return !t.empty() && t[0] == ' ' ? t.substr(1) : t;
}

// pointerRecord stores byte 0 as a decimal digit pair.
long checkedPointer(std::string_view stem, const std::string& record) {
  if (getByte(record, 0) > 99) damaged(stem, "pointer byte out of range");
  return pointerValue(record);
}

// The largest whole number a single holds exactly; legs stay far below it.
constexpr float kMaxLegValue = 16777216.0f;

// A leg's stored single less 60: distance x 1000 + course, whole and not
// negative.
bool soundLegValue(float v) { return v >= 0 && v < kMaxLegValue && v == static_cast<float>(static_cast<long>(v)); }

// A radial is shown as 3 digits; none is 0.
bool soundRadial(int v) { return v >= 0 && v <= 999; }

// A COMBO piece as the importer writes it: legs, segment values and the
// fixes they reach, from a leg on to a fix, then fewer blanks than a record.
// Each item must lie wholly inside the piece: a piece spliced between the
// wrong records would otherwise borrow bytes of the stream after it.
void checkComboPiece(std::string_view piece) {
  auto bad = [](const char* what) { damaged(kComboStem, what); };
  if (piece.empty()) bad("piece without records");
  if (piece[0] != '>') bad("piece not starting with a leg");
  size_t i = 0;
  char last = 0;
  while (i < piece.size()) {
    char c = piece[i];
    size_t next = 0;
    switch (c) {
      case '>': next = i + 8; break;
      case ']': next = i + 2; break;
      case '<':
        if (i + 8 > piece.size()) bad("item past the piece");
        {
          int v = getInt16(piece, i + 6) - kStoredBias;
          if (!soundRadial(v)) bad("radial out of range");
          next = i + (v > 0 ? 11 : 8);
        }
        break;
      case '$':
        next = i + 1;
        while (next < piece.size() && !isAirwayTypeChar(piece[next])) ++next;
        if (next - i < 2 || next - i > 4) bad("navaid identifier out of range");
        break;
      case ' ':
        if (piece.find_first_not_of(' ', i) != std::string_view::npos) bad("blank inside the piece");
        if (piece.size() - i >= static_cast<size_t>(kComboRecordLength)) bad("a whole record of padding");
        next = piece.size();
        break;
      default: bad("item the piece cannot hold");
    }
    if (next > piece.size()) bad("item past the piece");
    if (c != ' ') last = c;
    i = next;
  }
  if (last != '$' && last != '<') bad("piece not ending with a fix");
}

}  // namespace

namespace {

// Entry e's records [first, end), from its pointer and the next.
std::pair<long, long> entryPointers(std::string_view stem, const std::string& firstPointer,
                                    const std::string& endPointer) {
  long first = checkedPointer(stem, firstPointer);
  long end = checkedPointer(stem, endPointer);
  // The writer's pointers rise: every stream has a record.
  if (end < first) damaged(stem, "pointers out of order");
  return {first, end};
}

// A non-empty entry's records against the files' pointer and data records.
void checkEntryRecords(std::string_view stem, int entry, long first, long end, long pointerCount, long dataRecords) {
  if (first < 1) damaged(stem, "pointer below the first record");
  if (entry == 1 && first != 1) damaged(stem, "first entry not at the first record");
  if (end - 1 > dataRecords) damaged(stem, "pointer past the file");
  // The pointer after the last entry is the end of the data.
  if (pointerCount == entry + 1 && dataRecords != end - 1) damaged(stem, "last pointer not at the end of the data");
}

}  // namespace

std::string loadEntry(std::string_view stem, int recordLength, int entry) {
  std::string base(stem);
  if (entry < 1) damaged(stem, "entry " + std::to_string(entry));
  RecordFile pointers(base + "V", 2, RecordFile::Access::kReadOnly);
  auto [first, end] = entryPointers(stem, pointers.read(entry), pointers.read(entry + 1));
  if (end == first) return {};
  RecordFile data(base + "RAF", recordLength, RecordFile::Access::kReadOnly);
  checkEntryRecords(stem, entry, first, end, pointers.recordCount(), data.recordCount());
  std::string out;
  out.reserve(static_cast<size_t>((end - first) * recordLength));
  for (long r = first; r < end; ++r) out += data.read(r);
  return out;
}

EntryFiles readEntryFiles(std::string_view stem, int recordLength) {
  std::string base(stem);
  return {base, recordLength, readWholeFile(base + "V"), readWholeFile(base + "RAF")};
}

std::string_view entryBytes(const EntryFiles& f, int entry) {
  if (entry < 1) damaged(f.stem, "entry " + std::to_string(entry));
  const long pointerCount = static_cast<long>(f.pointers.size() / 2);
  if (entry + 1 > pointerCount) damaged(f.stem, "V record " + std::to_string(entry + 1) + " past the file");
  auto pointer = [&f](int k) { return f.pointers.substr(static_cast<size_t>(k - 1) * 2, 2); };
  const long length = f.recordLength;
  auto [first, end] = entryPointers(f.stem, pointer(entry), pointer(entry + 1));
  if (end == first) return {};
  checkEntryRecords(f.stem, entry, first, end, pointerCount, static_cast<long>(f.data.size()) / length);
  return std::string_view(f.data).substr(static_cast<size_t>((first - 1) * length), static_cast<size_t>((end - first) * length));
}

std::string loadEntry(const EntryFiles& f, int entry) { return std::string(entryBytes(f, entry)); }

namespace {

// The stream a split walks: the COMBO piece being inserted, then what the
// entry has left after the reference. Held as two views so an insertion
// costs no copy of the rest; items never straddle the two (a piece holds
// its items whole).
class Joined {
 public:
  explicit Joined(std::string_view whole) : tail_(whole) {}
  size_t size() const { return head_.size() + tail_.size(); }
  char operator[](size_t i) const { return i < head_.size() ? head_[i] : tail_[i - head_.size()]; }
  // Bytes [pos, pos + n): a view when they lie in one part, else copied.
  std::string_view bytes(size_t pos, size_t n) {
    if (pos + n <= head_.size()) return head_.substr(pos, n);
    if (pos >= head_.size()) return tail_.substr(pos - head_.size(), n);
    scratch_.assign(head_.substr(pos));
    scratch_.append(tail_.substr(0, n - (head_.size() - pos)));
    return scratch_;
  }
  // The stream becomes `piece` followed by everything from `pos` on; a
  // view of a piece must outlive the split.
  void insert(std::string_view piece, size_t pos) {
    dropBefore(pos);
    head_ = piece;
  }
  void insert(std::string piece, size_t pos) {
    dropBefore(pos);
    piece_ = std::move(piece);
    head_ = piece_;
  }
  bool onlyBlanksFrom(size_t pos) const {
    for (size_t i = pos; i < size(); ++i)
      if ((*this)[i] != ' ') return false;
    return true;
  }

 private:
  void dropBefore(size_t pos) {
    if (pos >= head_.size()) {
      tail_ = tail_.substr(pos - head_.size());
    } else {
      // A reference inside a piece: pieces hold none, but stay exact.
      std::string rest(bytes(pos, size() - pos));
      spill_ = std::move(rest);
      tail_ = spill_;
    }
  }
  std::string piece_, spill_, scratch_;
  std::string_view head_, tail_;
};

}  // namespace

namespace {

// The token text of each kind, for the expansion's places.
bool isEmpty(const std::string& t) { return t.empty(); }
bool isBlank(const std::string& t) { return t == " "; }
void setRaw(std::string& t, std::string_view text) { t.assign(text); }
void setSegment(std::string& t, int value) {
  t.assign(1, ']');
  t += numberWithoutBlank(static_cast<float>(value));
}
void setLeg(std::string& t, float value, std::string_view third) {
  t.assign(1, '>');
  t += numberWithoutBlank(value);
  t += third;
}
void setIntersection(std::string& t, std::string_view name, int radial, std::string_view vor) {
  t.assign(1, '<');
  t += name;
  if (radial > 0) {
    std::string digits = std::to_string(radial);
    if (digits.size() < 3) t.append(3 - digits.size(), '0');
    t += digits;
    t += vor;
  }
}

// The same places without the texts: a raw token's length and first bytes.
bool isEmpty(const StreamToken& t) { return t.size == 0; }
bool isBlank(const StreamToken& t) { return t.size == 1 && t.head[0] == ' '; }
void setHead(StreamToken& t, char kind, std::string_view rest, size_t size) {
  t.size = static_cast<uint32_t>(size);
  t.head = {};
  t.head[0] = kind;
  rest.copy(t.head.data() + 1, std::min(rest.size(), t.head.size() - 1));
  t.nm = 0;
}
void setRaw(StreamToken& t, std::string_view text) {
  if (text.empty()) {
    t = {};
    return;
  }
  setHead(t, text[0], text.substr(1), text.size());
}
// A made token is never empty nor blank; its size is its head's.
void setSegment(StreamToken& t, int) { setHead(t, ']', {}, 1); }
void setLeg(StreamToken& t, float value, std::string_view) {
  setHead(t, '>', {}, 1);
  // The miles are the leg number's digits but its last three, as the text
  // the expansion makes reads.
  t.nm = value < 1e7f ? static_cast<int>(static_cast<long>(value) / 1000) : std::atoi(numberWithoutBlank(value).c_str()) / 1000;
}
void setIntersection(StreamToken& t, std::string_view name, int, std::string_view) { setHead(t, '<', name, 1 + name.size()); }

template <class Token>
Split splitInto(std::string_view whole, TokenPlaces<Token>& k, const EntryFiles* combos) {
  Split split;
  Joined stream(whole);
  auto& tok = k.place;
  auto advance = [&] {
    ++k.t;
    if (k.t >= k.size) {
      split.result = SplitResult::kTooLarge;
      return false;
    }
    return true;
  };
  auto need = [&](long q, long bytes) {
    if (q + bytes > static_cast<long>(stream.size())) damaged("airway stream", "item cut short");
  };
  auto at = [&](long q) { return stream[static_cast<size_t>(q - 1)]; };
  auto sub = [&](long pos, long n) { return stream.bytes(static_cast<size_t>(pos), static_cast<size_t>(n)); };
restart:
  long q = 0, s = 1;
  for (;;) {
    ++q;
    if (q > static_cast<long>(stream.size())) damaged("airway stream", "without its end");
    char c = at(q);
    if (!isAirwayTypeChar(c)) continue;
  typed:
    const Token& current = tok[static_cast<size_t>(k.t)];
    if (!isEmpty(current) && !isBlank(current) && !advance()) return split;
    {
      // navaidItem holds 1 to 3 characters; more means a lost type character.
      std::string_view made = sub(s - 1, q - s);
      if (!made.empty() && made[0] == '$' && (made.size() < 2 || made.size() > 4))
        damaged("airway stream", "navaid identifier out of range");
      setRaw(tok[static_cast<size_t>(k.t)], made);
    }
    switch (c) {
      case kComboMark: {
        need(q, 2);
        int entry = getInt16(sub(q, 2), 0) - kStoredBias;
        // LOADENTRY refuses a reference outside COMBO.V.
        ++split.combos;
        if (combos) {
          std::string_view piece = entryBytes(*combos, entry);
          checkComboPiece(piece);
          stream.insert(piece, static_cast<size_t>(q + 2));
        } else {
          std::string piece = loadEntry(kComboStem, kComboRecordLength, entry);
          checkComboPiece(piece);
          stream.insert(std::move(piece), static_cast<size_t>(q + 2));
        }
        goto restart;
      }
      case ']': case '>': case '<': {
        if (!isEmpty(tok[static_cast<size_t>(k.t)]) && !advance()) return split;
        Token& token = tok[static_cast<size_t>(k.t)];
        long next = q + 1;
        if (c == ']') {
          need(q, 1);
          setSegment(token, static_cast<uint8_t>(sub(q, 1)[0]));
          next = q + 2;
        } else if (c == '>') {
          need(q, 7);
          std::string_view item = sub(q, 7);
          std::array<uint8_t, 4> mbf;
          for (size_t i = 0; i < 4; ++i) mbf[i] = static_cast<uint8_t>(item[i]);
          float v = mbfToFloat(mbf) - kStoredBias;
          if (!soundLegValue(v)) damaged("airway stream", "leg value out of range");
          setLeg(token, v, item.substr(4, 3));
          next = q + 8;
        } else {
          need(q, 7);
          std::string_view item = sub(q, 7);
          int v = getInt16(item, 5) - kStoredBias;
          if (!soundRadial(v)) damaged("airway stream", "radial out of range");
          next = q + 8;
          std::string_view vor;
          if (v > 0) {
            need(q, 10);
            vor = sub(q + 7, 3);
            next = q + 11;
          }
          // The view of the name may share the split's scratch with the VOR's.
          const std::string name(item.substr(0, 5));
          setIntersection(token, name, v, vor);
        }
        q = next;
        s = q;
        if (q > static_cast<long>(stream.size())) damaged("airway stream", "without its end");
        c = at(q);
        if (isAirwayTypeChar(c)) goto typed;
        continue;
      }
      case kStreamEnd: {
        // The end mark lies in the entry's last record; only padding follows.
        size_t after = static_cast<size_t>(q);
        if (!stream.onlyBlanksFrom(after) || stream.size() - after >= static_cast<size_t>(kAirwayRecordLength))
          damaged("airway stream", "data after its end");
        const Token& last = tok[static_cast<size_t>(k.t)];
        if (isEmpty(last) || isBlank(last)) --k.t;
        return split;
      }
      default: s = q;
    }
  }
}

}  // namespace

Split splitStream(std::string whole, AirwayTokens& k, const EntryFiles* combos) { return splitInto(whole, k, combos); }

Split splitStream(std::string_view stream, StreamTokens& k, const EntryFiles* combos) {
  return splitInto(stream, k, combos);
}

}  // namespace wd
