/*
 * Turns a directory entry and a vendor profile into the fixed-width record for the terminal
 * program. dialRecord appends its fields in order through one padding helper, taking the user,
 * password and dial string from the functions above it. Since fields are found by position,
 * changing a width or the order moves whatever follows.
 */
#include "shell/dial/dial_record.h"

#include "common/numbers.h"

namespace wd {

// The field is blank-padded; the blanks are not part of the logon.
std::string logonUser(std::string_view stored) {
  std::string logonId = trimRight(stored);
  size_t comma = logonId.find(',');
  if (comma == std::string::npos) return "NBL" + left(logonId, 6);
  return "NBL" + std::string(logonId.substr(0, comma));
}

std::string logonPassword(std::string_view stored) {
  std::string logonId = trimRight(stored);
  size_t comma = logonId.find(',');
  if (comma == std::string::npos) return mid(logonId, 8, 7);
  // mid counts from 1: a comma at index 6 is character 7, so the password starts at 8, which is 6
  // + 2.
  return mid(logonId, static_cast<long>(comma) + 2, 7);
}

std::string dialString(const DirectoryEntry& e) {
  std::string d;
  for (char c : e.ldPrefix + e.areaCode + e.exchange + e.lineNumber)
    if (c >= '0' && c <= '9') d += c;
  if (d.size() != 8 && d.size() != 11) return e.dialCommand + d;
  std::string line = d.substr(0, 1) + ",,";
  // "97135551234" becomes "9,,17135551234"; a leading 1 is already the long-distance digit and
  // gets no second one.
  if (d.size() >= 11 && (line == "9,," || line == "8,,")) line += "1";
  return e.dialCommand + line + d.substr(1);
}

std::string dialRecord(const DirectoryEntry& e, const VendorProfile& p, std::string_view dialMode) {
  std::string r;
  auto put = [&](std::string_view text, size_t width) { r += padRight(text, width); };
  put(p.logoffText, 15);
  put(p.logonPrompt, 20);
  put(p.passwordPrompt, 20);
  put(logonUser(e.logonId), 50);
  put(logonPassword(e.logonId), 50);
  put(dialMode == "1" ? "FBOW2.DAT" : "FBOW1.DAT", 15);
  put(dialString(e), 30);
  put(left(e.name, 16), 16);
  put(right(e.comPort, 1), 1);
  put(e.baud, 6);
  put(e.parity, 1);
  put(e.dataBits, 1);
  put(e.stopBits, 1);
  put("", 50);
  put("", 50);
  put(p.duplex, 5);
  return r;
}

}  // namespace wd
