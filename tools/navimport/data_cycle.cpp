/*
 * Cuts the cycle name out of a version line and finds the day such a name took effect; both
 * functions answer unusable input with an empty string.
 */
#include "tools/navimport/data_cycle.h"

#include <cctype>

#include "common/airac.h"

namespace wd::navimport {

std::string dataCycle(std::string_view versionLine) {
  const std::string_view marker = "data cycle ";
  size_t at = versionLine.find(marker);
  if (at == std::string_view::npos) return {};
  std::string_view rest = versionLine.substr(at + marker.size());
  size_t n = 0;
  while (n < rest.size() && (std::isdigit(static_cast<unsigned char>(rest[n])) || rest[n] == '.')) ++n;
  std::string cycle(rest.substr(0, n));
  // The 1100 layouts write the AIRAC form YYNN ("1710" is 2017.10).
  if (cycle.size() == 4 && cycle.find('.') == std::string::npos) cycle = "20" + cycle.substr(0, 2) + "." + cycle.substr(2);
  // Only a seven-character name whose single dot is at index 4 passes: "2013.10" does, while
  // "2013.10." with a closing dot has eight characters and yields nothing.
  if (cycle.size() != 7 || cycle[4] != '.' || cycle.find('.', 5) != std::string::npos) return {};
  return cycle;
}

std::string cycleEffectiveDate(std::string_view cycle) {
  std::optional<AiracCycle> c = airacCycleNamed(cycle);
  return c ? dateOfDay(c->effectiveDay) : std::string();
}

}  // namespace wd::navimport
