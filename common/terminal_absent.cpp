/*
 * Keeps a program's console calls working with no terminal: waits for keys go to a TerminalInput,
 * which keeps real time, while drawing, tones and suspension do nothing, so those calls may come
 * in any order.
 */
#include "common/terminal_absent.h"

#include "common/terminal_input.h"

namespace wd {
namespace {

class AbsentTerminalBackend : public ConsoleBackend {
 public:
  explicit AbsentTerminalBackend(int inputFd) : input_(inputFd) {}

  void show(const Screen&) override {}
  std::string waitForKey(double seconds) override { return input_.waitForKey(seconds); }
  void toneOn(int, double) override {}
  void toneOff() override {}
  void suspend() override {}
  void resume() override {}
  void end() override {}

 private:
  TerminalInput input_;
};

}  // namespace

std::unique_ptr<ConsoleBackend> makeAbsentTerminalBackend(int inputFd) {
  return std::make_unique<AbsentTerminalBackend>(inputFd);
}

}  // namespace wd
