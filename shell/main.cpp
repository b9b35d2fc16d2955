/*
 * Hands the command line to zarorMain through runProgramMain and returns its result.
 */
#include "common/program_main.h"
#include "shell/zaror_main.h"

int main(int argc, char** argv) { return wd::runProgramMain(wd::zarorMain, argc, argv); }
