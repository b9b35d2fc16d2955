/*
 * Hands the planner's entry function and the command line to the shared program runner.
 */
#include "common/program_main.h"
#include "planner/program/vivavevo.h"

int main(int argc, char** argv) { return wd::runProgramMain(wd::vivavevoMain, argc, argv); }
