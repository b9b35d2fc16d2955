/*
 * Keeps the winds table as a file of fixed-length records and guards what is read from it. open
 * comes first, since it sets the record length, the path and the number of records held. Reads
 * turn missing and zero bytes into blanks, then decode blanks any slot after the first that
 * slotHoldsWind refuses. A station read also needs checkTable's verdict on the whole file, kept in
 * table_ until the table is reopened, scrubbed or, if damaged, written to. The writing methods
 * keep held_ up to date, because extendTo fills gaps from it.
 */
#include "winds/winds_store.h"

#include <algorithm>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/station_path.h"

namespace wd {
namespace {

// A field in its 3 bytes: left-aligned and cut at the right, or
// right-aligned and cut at the left. A filing writes thousands of records,
// so this appends in place.
void appendField(std::string& out, std::string_view f, bool leftAligned) {
  if (f.size() >= 3) {
    out.append(leftAligned ? f.substr(0, 3) : f.substr(f.size() - 3));
    return;
  }
  if (leftAligned) out.append(f);
  out.append(3 - f.size(), ' ');
  if (!leftAligned) out.append(f);
}

void appendSlot(std::string& out, const WindsSlot& s, bool leftAligned) {
  appendField(out, s.direction, leftAligned);
  appendField(out, s.speed, leftAligned);
  appendField(out, s.temperature, leftAligned);
}

}  // namespace

void WindsStore::open(int levelCount, std::string_view path) {
  if (levelCount < 1 || levelCount > 64) raise(kIllegalFunctionCall, "winds level count");
  levels_ = levelCount;
  path_ = path;
  file_ = RecordFile(path, levels_ * kWindsSlotBytes);
  table_ = Table::kUnread;
  // Rounded up to count a short last record: 111 bytes at 108 a record are (111 + 107) / 108 = 2.
  held_ = (file_.length() + file_.recordLength() - 1) / file_.recordLength();
}

void WindsStore::close() { file_.close(); }

namespace {

// Zero bytes (a hole another writer left past the end of the table) are no
// data: a slot of them is no wind, as it reads for every program.
void blankZeroBytes(std::string& bytes) { std::replace(bytes.begin(), bytes.end(), '\0', ' '); }

}  // namespace

std::string WindsStore::recordBytes(long n) const {
  std::string bytes = file_.readPadded(n);
  // Bytes of record n that lie in the file: with 111 bytes, 3 for record 2. For a record further
  // on the value falls below zero, and the clamp makes that a wholly blank record.
  long held = file_.length() - (n - 1) * file_.recordLength();
  auto valid = std::clamp<long>(held, 0, file_.recordLength());
  std::fill(bytes.begin() + valid, bytes.end(), ' ');
  blankZeroBytes(bytes);
  return bytes;
}

namespace {

const std::string_view kBlankSlot = "         ";

// A right-aligned number in 3: blanks, then at least one digit.
int rightAlignedNumber(std::string_view f) {
  size_t digitsFrom = f.find_first_not_of(' ');
  if (digitsFrom == std::string_view::npos) return -1;
  int v = 0;
  // Leading blanks are gone by now, so a blank here stands after a digit and "2 0" is refused with
  // -1.
  for (char c : f.substr(digitsFrom)) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

// Slot 1 is the header's in record 1 and carries nothing in the others: it
// is passed on as it is.
WindsRecord decode(std::string_view bytes, int levels) {
  WindsRecord record(static_cast<size_t>(levels));
  for (size_t i = 0; i < record.size(); ++i) {
    std::string_view slot = bytes.substr(i * kWindsSlotBytes, kWindsSlotBytes);
    if (i > 0 && !slotHoldsWind(slot)) slot = kBlankSlot;
    record[i] = {std::string(slot.substr(0, 3)), std::string(slot.substr(3, 3)), std::string(slot.substr(6, 3))};
  }
  return record;
}

}  // namespace

bool slotHoldsWind(std::string_view s) {
  if (s.size() != kWindsSlotBytes || s == kBlankSlot) return false;
  int direction = rightAlignedNumber(s.substr(0, 3));
  std::string_view t = s.substr(6, 3);
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  bool temperature = t == "   " || ((t[0] == '+' || t[0] == '-') && digit(t[1]) && digit(t[2]));
  // A direction past 360 is still the writer's form: the log names it.
  return direction >= 0 && rightAlignedNumber(s.substr(3, 3)) >= 0 && temperature;
}

void WindsStore::checkTable(std::string_view bytes) const {
  if (table_ == Table::kUnread) {
    const auto length = static_cast<size_t>(file_.recordLength());
    bool anySlot = false, anyWind = false;
    // Starts at record 2, as the header is no wind, and stops at the first wind, which settles the
    // verdict.
    for (size_t at = length; at + kWindsSlotBytes <= bytes.size() && !anyWind; at += kWindsSlotBytes) {
      if (at % length == 0) continue;  // slot 1 of a station record
      std::string_view slot = bytes.substr(at, kWindsSlotBytes);
      anyWind = slotHoldsWind(slot);
      anySlot = anySlot || slot != kBlankSlot;
    }
    // A table of nothing but blanks has no slots to misread and counts as sound.
    table_ = anySlot && !anyWind ? Table::kDamaged : Table::kSound;
  }
  if (table_ == Table::kDamaged) raise(kBadRecordNumber, "WINDSALO holds no wind it can read");
}

// The file is read whole just while there is no verdict; otherwise an empty string is passed that
// is not looked at.
void WindsStore::checkTable() const { checkTable(table_ == Table::kUnread ? readWholeFile(path_) : std::string()); }

WindsRecord WindsStore::readRecord(long n) const {
  std::string bytes = recordBytes(n);
  if (n > 1) checkTable();
  return decode(bytes, levels_);
}

std::vector<WindsRecord> WindsStore::readAll() const {
  if (!file_.isOpen()) raise(kBadFileMode, "winds table not open");
  std::string bytes = readWholeFile(path_);
  checkTable(bytes);
  auto length = static_cast<size_t>(file_.recordLength());
  // Rounded up to whole records, 111 bytes to 216, so that decode finds all its slots.
  bytes.resize((bytes.size() + length - 1) / length * length, ' ');  // a short last record
  blankZeroBytes(bytes);
  std::vector<WindsRecord> all;
  all.reserve(bytes.size() / length);
  for (size_t at = 0; at < bytes.size(); at += length)
    all.push_back(decode(std::string_view(bytes).substr(at, length), levels_));
  return all;
}

void WindsStore::extendTo(long n) {
  // With one record held and n = 4 this writes records 2 and 3; the caller then writes n, which
  // held_ already counts.
  for (long k = held_ + 1; k < n; ++k) file_.write(k, std::string(static_cast<size_t>(file_.recordLength()), ' '));
  held_ = std::max(held_, n);
}

void WindsStore::writeRecord(long n, const WindsRecord& record) {
  // The write may bring in a wind, so the damaged verdict is dropped and the next station read
  // checks the file again.
  if (table_ == Table::kDamaged) table_ = Table::kUnread;
  extendTo(n);
  std::string bytes;
  bytes.reserve(static_cast<size_t>(levels_ * kWindsSlotBytes));
  for (int i = 0; i < levels_; ++i) {
    if (static_cast<size_t>(i) < record.size())
      appendSlot(bytes, record[static_cast<size_t>(i)], false);
    else
      bytes.append(kWindsSlotBytes, ' ');
  }
  file_.write(n, bytes);
}

void WindsStore::writeHeader(std::string_view day, std::string_view hour, char source, std::string_view note) {
  held_ = std::max(held_, 1L);
  std::string bytes;
  appendSlot(bytes, {std::string(day), std::string(hour), std::string(1, source)}, true);
  bytes.append(note.substr(0, static_cast<size_t>(file_.recordLength()) - bytes.size()));
  file_.write(1, bytes);
}

void WindsStore::copyRecord(long from, long to) {
  if (table_ == Table::kDamaged) table_ = Table::kUnread;
  extendTo(to);
  // Bytes go over undecoded: a slot that is no wind is copied as it is, while zero and missing
  // bytes arrive as blanks.
  file_.write(to, recordBytes(from));
}

long scrubBlocks(int navaidCount) {
  return static_cast<long>(roundHalfEven(static_cast<float>(navaidCount) / 10.0f + 10.0f));
}

void WindsStore::blankAll(int navaidCount, std::string_view day, std::string_view hour) {
  // A second view of the same file in blocks of ten records: block b covers records 10b - 9 to
  // 10b.
  RecordFile blocks(path_, 10 * file_.recordLength());
  std::string blank(static_cast<size_t>(blocks.recordLength()), ' ');
  long last = scrubBlocks(navaidCount);
  for (long b = 2; b <= last; ++b) blocks.write(b, blank);
  blocks.write(1, std::string(day) + " " + std::string(hour) + " S");
  // Twelve blocks make 120 records; block 1 is written even when last is below 1.
  held_ = std::max(held_, 10 * std::max(last, 1L));
  table_ = Table::kUnread;
}

}  // namespace wd
