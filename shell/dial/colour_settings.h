// The C command: the seven colours of the dialing screens, stepped through
// the sixteen text colours with two sample boxes, saved to record 10.
#pragma once

#include "shell/dial/directory_screen.h"

namespace wd {

void dialDisplay(int text, int background, int highlight);
void popDisplay(int text, int background, int highlight, int help);
void fbColor(Directory& dir);

}  // namespace wd
