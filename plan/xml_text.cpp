/*
 * Escapes and converts text for writing XML, picks elements, children and attributes out of XML
 * text by string search, and formats coordinates. There is no parse tree: xmlElements returns
 * whole elements as strings, which xmlChild and xmlAttribute then take as input. Both pass what
 * they find through xmlUnescaped, which leaves the result in UTF-8 and does not turn it back into
 * CP437.
 */
#include "plan/xml_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "common/cp437.h"

namespace wd {

std::string xmlText(std::string_view cp437Bytes) {
  std::string out;
  appendXmlText(out, cp437Bytes);
  return out;
}

void appendXmlText(std::string& out, std::string_view cp437Bytes) {
  for (char c : cp437Bytes) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      // No other byte's glyph is one of the five above.
      default: appendCp437AsUtf8(out, static_cast<unsigned char>(c));
    }
  }
}

std::string xmlUnescaped(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    size_t semi = text.find(';', i);
    // Without a closing semicolon the rest of the text is copied as it stands, ampersand included.
    if (semi == std::string_view::npos) {
      out += text.substr(i);
      break;
    }
    std::string_view e = text.substr(i + 1, semi - i - 1);
    if (e == "amp") out += '&';
    else if (e == "lt") out += '<';
    else if (e == "gt") out += '>';
    else if (e == "quot") out += '"';
    else if (e == "apos") out += '\'';
    else if (!e.empty() && e[0] == '#') {
      std::string n(e.substr(1));
      // "&#x41;" and "&#65;" both give the code point 65.
      long cp = n[0] == 'x' ? std::strtol(n.c_str() + 1, nullptr, 16) : std::strtol(n.c_str(), nullptr, 10);
      appendUtf8(out, static_cast<char32_t>(cp));
    } else {
      // An unknown entity is kept whole, from the ampersand to the semicolon.
      out += std::string(text.substr(i, semi - i + 1));
    }
    i = semi;
  }
  return out;
}

std::vector<std::string> xmlElements(std::string_view doc, std::string_view tag) {
  std::vector<std::string> out;
  std::string open = "<" + std::string(tag), close = "</" + std::string(tag) + ">";
  size_t at = 0;
  while ((at = doc.find(open, at)) != std::string_view::npos) {
    size_t after = at + open.size();
    // The tag name must end here, or a search for "rte" would also stop at "<rtept".
    if (after >= doc.size() || (doc[after] != '>' && doc[after] != ' ' && doc[after] != '/' && doc[after] != '\n' &&
                                doc[after] != '\r' && doc[after] != '\t')) {
      at = after;
      continue;
    }
    size_t startEnd = doc.find('>', after);
    if (startEnd == std::string_view::npos) break;
    // A self-closing element ends at its own start tag; looking for a closing tag would run on
    // into a later element.
    size_t end = doc[startEnd - 1] == '/' ? startEnd + 1 : doc.find(close, startEnd);
    if (end == std::string_view::npos) break;
    if (doc[startEnd - 1] != '/') end += close.size();
    out.emplace_back(doc.substr(at, end - at));
    at = end;
  }
  return out;
}

std::string xmlChild(std::string_view element, std::string_view tag) {
  size_t startEnd = element.find('>');
  if (startEnd == std::string_view::npos) return {};
  // The search starts after the element's own start tag, so the element cannot match itself.
  std::vector<std::string> found = xmlElements(element.substr(startEnd + 1), tag);
  if (found.empty()) return {};
  const std::string& e = found.front();
  size_t open = e.find('>');
  size_t close = e.rfind("</");
  if (e[open - 1] == '/' || close == std::string::npos || close < open) return {};
  return xmlUnescaped(std::string_view(e).substr(open + 1, close - open - 1));
}

std::string xmlAttribute(std::string_view element, std::string_view name) {
  std::string_view start = element.substr(0, element.find('>'));
  // The leading space keeps "lat" from matching the end of a longer attribute name, and only
  // double-quoted values are found.
  std::string key = " " + std::string(name) + "=\"";
  size_t at = start.find(key);
  if (at == std::string_view::npos) return {};
  at += key.size();
  size_t end = start.find('"', at);
  return xmlUnescaped(start.substr(at, end - at));
}

std::string degreesText(double degrees) {
  std::string out;
  appendSixPlaces(out, degrees);
  return out;
}

void appendSixPlaces(std::string& out, double value) {
  // printf's "%.6f" to the byte: the exact binary value times 10^6, rounded
  // half to even, in integers. The device files hold hundreds of these, and
  // the general conversions cost many times more.
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  // The magnitude is a 53-bit integer divided by 2 to the power shift. For 1/3600 the exponent is
  // -11, so shift is 64.
  const int shift = 53 - exponent;
  // A shift of at least 1 is needed to form half below, and one above 127 would exceed the width
  // of the integer type.
  if (std::isfinite(value) && value != 0 && shift >= 1 && shift <= 127) {
    __extension__ typedef unsigned __int128 Wide;  // 53 bits times 10^6
    const Wide scaled = static_cast<Wide>(std::ldexp(fraction, 53)) * 1000000u;
    // Units counts millionths: 1/3600 gives 277 and a rest above half, which rounds up to 278 and
    // prints as 0.000278.
    Wide units = scaled >> shift;
    const Wide rest = scaled - (units << shift), half = Wide{1} << (shift - 1);
    // An exact tie goes to the even neighbour: 0.0078125 is 7812.5 millionths and stays at 7812,
    // while 0.0234375 is 23437.5 and becomes 23438.
    if (rest > half || (rest == half && (units & 1) != 0)) ++units;
    char text[40];
    // Digits are written backwards from the end of the buffer, so the lowest comes first and no
    // reversal is needed.
    char* at = text + sizeof text;
    auto small = static_cast<unsigned>(units % 1000000u);
    for (int i = 0; i < 6; ++i, small /= 10) *--at = static_cast<char>('0' + small % 10);
    *--at = '.';
    auto whole = static_cast<uint64_t>(units / 1000000u);
    // The body runs at least once, so a value below one still gets its "0" before the point.
    do *--at = static_cast<char>('0' + whole % 10);
    while ((whole /= 10) != 0);
    // The sign comes from the value, not the rounded digits: -0.0000001 gives "-0.000000", as
    // printf does.
    if (std::signbit(value)) *--at = '-';
    out.append(at, text + sizeof text);
    return;
  }
  char text[32];
  // Zero, infinities, NaN and magnitudes outside the shift range are converted here.
  auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
  if (ec != std::errc()) {
    int n = std::snprintf(text, sizeof text, "%.6f", value);
    end = text + (n < 0 ? 0 : std::min<int>(n, sizeof text - 1));
  }
  out.append(text, end);
}

}  // namespace wd
