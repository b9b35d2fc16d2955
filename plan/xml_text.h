// XML text for the export formats: CP437 bytes made UTF-8 and escaped, and
// the few look-ups their readers need (no nesting of an element in itself).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wd {

// CP437 bytes as escaped UTF-8 character data or attribute value.
std::string xmlText(std::string_view cp437Bytes);
void appendXmlText(std::string& out, std::string_view cp437Bytes);

// Character data with its five entities and numeric references resolved.
std::string xmlUnescaped(std::string_view text);

// Every <tag ...>...</tag> (or <tag .../>) of a document, whole, in order.
std::vector<std::string> xmlElements(std::string_view doc, std::string_view tag);

// The unescaped content of the first child <tag> of an element; "" when none.
std::string xmlChild(std::string_view element, std::string_view tag);

// The unescaped value of an attribute of an element's start tag.
std::string xmlAttribute(std::string_view element, std::string_view name);

// A decimal degree with six places: 1/3600 of a degree is 0.000278.
std::string degreesText(double degrees);
// The same bytes (printf's "%.6f" of any value), appended.
void appendSixPlaces(std::string& out, double value);

}  // namespace wd
