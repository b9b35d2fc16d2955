#include "planner/log/navigation_log.h"

namespace wd {

void buildNavigationLog(Plan&) {}

}  // namespace wd
