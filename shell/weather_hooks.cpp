#include "shell/weather_hooks.h"

namespace wd {

void windsAloftActivity(std::string_view) {}

void enrouteWeatherActivity(std::string_view) {}

}  // namespace wd
