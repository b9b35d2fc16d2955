/*
 * Sounds tones through the console's KIOCSOUND request, and does nothing where that request fails.
 */
#include "common/speaker.h"

#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace wd {
namespace {

constexpr long kPitClock = 1193180;

}  // namespace

bool speakerAvailable() {
  // Asking for sound 0 makes no tone, so it serves as the probe; the answer is kept for the whole
  // run.
  static const bool available = ::ioctl(STDOUT_FILENO, KIOCSOUND, 0) == 0;
  return available;
}

// The request takes a clock divisor, not a frequency: 440 Hz becomes 1193180 / 440 = 2711.
void speakerOn(int hz) {
  if (!speakerAvailable() || hz < 37 || hz > 32767) return;
  ::ioctl(STDOUT_FILENO, KIOCSOUND, kPitClock / hz);
}

void speakerOff() {
  if (speakerAvailable()) ::ioctl(STDOUT_FILENO, KIOCSOUND, 0);
}

}  // namespace wd
