// SUBST.EXE: bulletin stations filed under another identifier, or dropped
// ("xxx"). Text: the entry count, then one entry a line, the bulletin's
// identifier from character 1 and its replacement in characters 5 to 7.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wd {

inline constexpr const char* kDropStation = "xxx";

// Entries at index 1..n (index 0 unused). A missing file is error 53, a
// count past the entries the file holds error 62; a count that is not a
// whole number, an entry not laid out as the writer lays one out, or more
// entries than the count is error 63. Each error names the file.
std::vector<std::string> loadSubstitutions(std::string_view path);

// The replacement of the first entry whose first characters (as many as the
// identifier has) are the identifier; "" when there is none.
std::string substituteFor(const std::vector<std::string>& entries, std::string_view ident);

struct Substitution {
  std::string ident;        // as the bulletin writes it, 1 to 3 characters
  std::string replacement;  // a navaid identifier, or "xxx"
};
void writeSubstitutions(std::string_view path, const std::vector<Substitution>& entries);

}  // namespace wd
