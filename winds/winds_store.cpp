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
  long held = file_.length() - (n - 1) * file_.recordLength();
  auto valid = std::clamp<long>(held, 0, file_.recordLength());
  std::fill(bytes.begin() + valid, bytes.end(), ' ');
  blankZeroBytes(bytes);
  return bytes;
}

namespace {

WindsRecord decode(std::string_view bytes, int levels) {
  WindsRecord record(static_cast<size_t>(levels));
  for (size_t i = 0; i < record.size(); ++i) {
    size_t at = i * kWindsSlotBytes;
    record[i] = {std::string(bytes.substr(at, 3)), std::string(bytes.substr(at + 3, 3)),
                 std::string(bytes.substr(at + 6, 3))};
  }
  return record;
}

}  // namespace

WindsRecord WindsStore::readRecord(long n) const { return decode(recordBytes(n), levels_); }

std::vector<WindsRecord> WindsStore::readAll() const {
  if (!file_.isOpen()) raise(kBadFileMode, "winds table not open");
  std::string bytes = readWholeFile(path_);
  auto length = static_cast<size_t>(file_.recordLength());
  bytes.resize((bytes.size() + length - 1) / length * length, ' ');  // a short last record
  blankZeroBytes(bytes);
  std::vector<WindsRecord> all;
  all.reserve(bytes.size() / length);
  for (size_t at = 0; at < bytes.size(); at += length)
    all.push_back(decode(std::string_view(bytes).substr(at, length), levels_));
  return all;
}

void WindsStore::extendTo(long n) {
  for (long k = held_ + 1; k < n; ++k) file_.write(k, std::string(static_cast<size_t>(file_.recordLength()), ' '));
  held_ = std::max(held_, n);
}

void WindsStore::writeRecord(long n, const WindsRecord& record) {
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
  extendTo(to);
  file_.write(to, recordBytes(from));
}

long scrubBlocks(int navaidCount) {
  return static_cast<long>(roundHalfEven(static_cast<float>(navaidCount) / 10.0f + 10.0f));
}

void WindsStore::blankAll(int navaidCount, std::string_view day, std::string_view hour) {
  RecordFile blocks(path_, 10 * file_.recordLength());
  std::string blank(static_cast<size_t>(blocks.recordLength()), ' ');
  long last = scrubBlocks(navaidCount);
  for (long b = 2; b <= last; ++b) blocks.write(b, blank);
  blocks.write(1, std::string(day) + " " + std::string(hour) + " S");
  held_ = std::max(held_, 10 * std::max(last, 1L));
}

}  // namespace wd
