/*
 * Loads an airway entry from a pair of record files and cuts its byte stream into tokens. Pointers
 * pick the run of data records to join; the splitter then walks the joined bytes and stores plain
 * text and decoded binary items in the caller's token places. A reference to a shared piece goes
 * back through the loader, and the piece is spliced in front of the bytes still unread. Damaged
 * content raises an error, while running out of token places is returned as a result.
 */
#include "planner/navdb/airway_reader.h"

#include <array>

#include "common/errors.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/station_files.h"
#include "planner/navdb/airway_stream.h"

namespace wd {
namespace {

[[noreturn]] void damaged(std::string_view stem, const std::string& what) {
  raise(kBadRecordNumber, std::string(stem) + " " + what);
}

// q counts from 1. The binary getters count from 0, so handing them q itself reads from the byte
// just after position q.
char at(const std::string& s, long q) { return s[static_cast<size_t>(q - 1)]; }

std::string numberWithoutBlank(float v) {
  std::string t = numberText(v);
  return !t.empty() && t[0] == ' ' ? t.substr(1) : t;
}

}  // namespace

// Entry n owns the records from pointer n up to, but not including, pointer n + 1: pointers 5 and
// 8 join records 5, 6 and 7.
std::string LOADENTRY(std::string_view stem, int recordLength, int entry) {
  std::string base(stem);
  if (entry < 1) damaged(stem, "entry " + std::to_string(entry));
  RecordFile pointers(base + "V", 2, RecordFile::Access::kReadOnly);
  long first = pointerValue(pointers.read(entry));
  long end = pointerValue(pointers.read(entry + 1));
  // Tested before the range checks, so two equal pointers, even both 0, mean an empty entry and
  // not damage.
  if (end <= first) return {};
  if (first < 1) damaged(stem, "pointer below the first record");
  RecordFile data(base + "RAF", recordLength, RecordFile::Access::kReadOnly);
  if (!data.hasRecord(end - 1)) damaged(stem, "pointer past the file");
  std::string out;
  out.reserve(static_cast<size_t>((end - first) * recordLength));
  for (long r = first; r < end; ++r) out += data.read(r);
  return out;
}

Split SPLITSTREAM(std::string stream, AirwayTokens& k) {
  Split split;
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
  // A COMBO piece that only references pieces makes no token; more
  // insertions than token places cannot be a real airway.
  int insertions = 0;
restart:
  long q = 0, s = 1;
  for (;;) {
    ++q;
    if (q > static_cast<long>(stream.size())) damaged("airway stream", "without its end");
    char c = at(stream, q);
    if (!isAirwayTypeChar(c)) continue;
  typed:
    const std::string& current = tok[static_cast<size_t>(k.t)];
    // A place holding nothing or a single blank is reused; otherwise the next one is taken before
    // the text from s to q - 1 goes in.
    if (!current.empty() && current != " " && !advance()) return split;
    tok[static_cast<size_t>(k.t)] = stream.substr(static_cast<size_t>(s - 1), static_cast<size_t>(q - s));
    switch (c) {
      case kComboMark: {
        need(q, 2);
        int entry = getInt16(stream, static_cast<size_t>(q)) - kStoredBias;
        if (++insertions > k.size) damaged("COMBO", "pieces nested without end");
        std::string rest = stream.substr(static_cast<size_t>(q + 2));
        // LOADENTRY refuses a reference outside COMBO.V.
        ++split.combos;
        // Text before the mark is already stored, so the scan can start again at position 1 of the
        // piece and what followed its two-byte reference.
        stream = LOADENTRY(kComboStem, kComboRecordLength, entry) + rest;
        goto restart;
      }
      // Operands can contain bytes that look like type characters, so they are stepped over by
      // width and never scanned.
      case ']': case '>': case '<': {
        if (!tok[static_cast<size_t>(k.t)].empty() && !advance()) return split;
        std::string token(1, c);
        long next = q + 1;
        if (c == ']') {
          need(q, 1);
          token += numberWithoutBlank(static_cast<float>(getByte(stream, static_cast<size_t>(q))));
          next = q + 2;
        } else if (c == '>') {
          need(q, 7);
          std::array<uint8_t, 4> mbf;
          for (size_t i = 0; i < 4; ++i) mbf[i] = static_cast<uint8_t>(stream[static_cast<size_t>(q) + i]);
          token += numberWithoutBlank(mbfToFloat(mbf) - kStoredBias) + stream.substr(static_cast<size_t>(q + 4), 3);
          next = q + 8;
        } else {
          need(q, 7);
          token += stream.substr(static_cast<size_t>(q), 5);
          int v = getInt16(stream, static_cast<size_t>(q + 5)) - kStoredBias;
          next = q + 8;
          // The three extra characters exist only for a positive value, which is padded to at
          // least three digits: 7 becomes 007.
          if (v > 0) {
            need(q, 10);
            std::string digits = std::to_string(v);
            token += (digits.size() < 3 ? std::string(3 - digits.size(), '0') : "") + digits +
                     stream.substr(static_cast<size_t>(q + 7), 3);
            next = q + 11;
          }
        }
        tok[static_cast<size_t>(k.t)] = token;
        q = next;
        s = q;
        if (q > static_cast<long>(stream.size())) damaged("airway stream", "without its end");
        c = at(stream, q);
        // The loop's ++q would step over a type character standing right here, so it is handled at
        // once.
        if (isAirwayTypeChar(c)) goto typed;
        continue;
      }
      case kStreamEnd: {
        const std::string& last = tok[static_cast<size_t>(k.t)];
        if (last.empty() || last == " ") --k.t;
        return split;
      }
      // Other type characters stay at the front of the text they open.
      default: s = q;
    }
  }
}

}  // namespace wd
