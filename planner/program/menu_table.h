// The FLIGHT PLAN MENU: its items and the procedure each one runs. The
// procedures of later parts of the planner take their places here.
#pragma once

#include <array>

namespace wd {

using MenuAction = void (*)();

struct MenuItem {
  char key;          // 'A' .. 'S'
  const char* text;  // UTF-8; shown as CP437
  MenuAction action;
};

inline constexpr int kMenuItems = 19;
using MenuTable = std::array<MenuItem, kMenuItems>;

// The station's menu: item n (1 for A) is kFlightPlanMenu[n - 1].
extern const MenuTable kFlightPlanMenu;

// The place of an item whose action is not built yet: back to the menu.
void actionNotBuilt();

}  // namespace wd
