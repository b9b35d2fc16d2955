#include "winds/substitutions.h"

#include "common/numbers.h"
#include "common/text_file.h"
#include "navdb/tlu.h"

namespace wd {

std::vector<std::string> loadSubstitutions(std::string_view path) {
  TextInput in(path);
  double n = in.eof() ? 0 : in.readNumber();
  std::vector<std::string> entries(1);
  for (double i = 1; i <= n; ++i) entries.push_back(in.readField());
  return entries;
}

std::string substituteFor(const std::vector<std::string>& entries, std::string_view ident) {
  if (ident.empty()) return {};
  int k = tlu(static_cast<int>(ident.size()), ident, entries, 1, static_cast<int>(entries.size()) - 1);
  if (k == 0) return {};
  return trimRight(mid(entries[static_cast<size_t>(k)], 5, 3));
}

void writeSubstitutions(std::string_view path, const std::vector<Substitution>& entries) {
  TextOutput out(path);
  out.printNumber(static_cast<float>(entries.size())).endLine();
  for (const Substitution& s : entries) out.printLine(padRight(s.ident, 4) + s.replacement);
  out.close();
}

}  // namespace wd
