/*
 * Runs a program's entry on a console and turns a normal return and every exception into one
 * outcome value. Handlers go from the specific types to the general ones, and the console is ended
 * after whichever of them ran.
 */
#include "common/program_run.h"

#include <exception>
#include <new>

#include "common/errors.h"
#include "common/file_set.h"
#include "common/station_path.h"

namespace wd {
namespace {

struct ConsoleEnder {
  ~ConsoleEnder() { endConsole(); }
};

ProgramOutcome failed(std::string error) {
  ProgramOutcome out;
  out.end = ProgramEnd::kFailed;
  out.exitCode = 1;
  out.error = std::move(error);
  return out;
}

}  // namespace

ProgramOutcome runProgram(const ProgramEntry& entry, const std::string& commandTail,
                          std::unique_ptr<ConsoleBackend> backend, std::unique_ptr<Clock> clock) {
  // Declared before the try, so its destructor runs after the program's own objects have unwound,
  // while the console was still there for them.
  ConsoleEnder ender;
  ProgramOutcome out;
  try {
    finishEarlierWrites();
    installConsole(std::move(backend), std::move(clock));
    out.exitCode = entry(commandTail);
  } catch (const ProgramExit& e) {
    out.end = ProgramEnd::kExited;
    out.exitCode = e.code;
    out.error = e.reason;
  } catch (const ProgramReplaced& r) {
    out.end = ProgramEnd::kReplaced;
    out.replacedBy = r.name;
    out.replacementPath = r.path;
    out.replacementTail = r.tail;
  } catch (const RuntimeError& e) {
    return failed(e.what());
  } catch (const std::bad_alloc&) {
    // Must stand before the std::exception handler, which would catch it too.
    return failed(errorMessage(kOutOfMemory));
  } catch (const std::exception& e) {
    return failed(std::string("Unexpected failure: ") + e.what());
  } catch (...) {
    return failed("Unexpected failure");
  }
  return out;
}

}  // namespace wd
