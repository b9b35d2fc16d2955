// One station program of the stand-ins; WD_STANDIN names which.
#include "common/program_main.h"
#include "standins/standin.h"

namespace {

int entry(const std::string& commandTail) { return wd::runStandIn(*wd::findStandIn(WD_STANDIN), commandTail); }

}  // namespace

int main(int argc, char** argv) { return wd::runProgramMain(entry, argc, argv); }
