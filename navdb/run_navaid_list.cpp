/*
 * Loads the navaid list on the first call and returns that same object until reset.
 */
#include "navdb/run_navaid_list.h"

#include <optional>

namespace wd {
namespace {

std::optional<NavaidList> g_list;

}  // namespace

const NavaidList& runNavaidList() {
  if (!g_list) g_list = loadNavaidList();
  return *g_list;
}

void forgetRunNavaidList() { g_list.reset(); }

}  // namespace wd
