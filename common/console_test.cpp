// The console through the headless harness: keys, events, waits and tones.
#include "common/console.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/clock.h"
#include "common/console_harness.h"
#include "common/cp437.h"
#include "common/keys.h"

namespace wd {
namespace {

RunResult runBody(const std::function<int()>& body, ConsoleRun run = {}) {
  TestStation st;
  return runConsole([&](const std::string&) { return body(); }, st, std::move(run));
}

TEST(Console, KeysArriveAsThePcDeliveredThem) {
  std::vector<std::string> got;
  ConsoleRun run;
  run.keys = "a{Enter}{F3}{Up}ß{{";
  auto r = runBody([&] {
    for (int i = 0; i < 6; ++i) got.push_back(waitKey());
    return 0;
  }, run);
  ASSERT_EQ(r.end, RunEnd::kReturned);
  EXPECT_EQ(got, (std::vector<std::string>{"a", "\r", functionKey(3), extendedKey(kScanUp), "\xE1", "{"}));
}

TEST(Console, WaitsRunOnTheVirtualClockAndKeysWaitForTheirPause) {
  double tookAt = -1;
  ConsoleRun run;
  run.keys = "{wait 30}x";
  auto r = runBody([&] {
    EXPECT_EQ(inkey(), "");  // not typed yet
    sleepSeconds(10);
    EXPECT_EQ(waitKey(5), "");  // times out at 15 s
    EXPECT_DOUBLE_EQ(monotonic(), 15);
    EXPECT_EQ(waitKey(), "x");
    tookAt = monotonic();
    return 0;
  }, run);
  EXPECT_EQ(r.end, RunEnd::kReturned);
  EXPECT_DOUBLE_EQ(tookAt, 30);
}

TEST(Console, ClockTextsAcrossMidnight) {
  ConsoleRun run;
  run.start = {2026, 12, 31, 86399.0};
  std::string before, after;
  float t = 0;
  runBody([&] {
    before = dateText() + " " + timeText();
    sleepSeconds(1.5);
    after = dateText() + " " + timeText();
    t = timer();
    return 0;
  }, run);
  EXPECT_EQ(before, "12-31-2026 23:59:59");
  EXPECT_EQ(after, "01-01-2027 00:00:00");
  EXPECT_FLOAT_EQ(t, 0.5f);
}

TEST(Console, ArmedFunctionKeyRunsItsHandlerAtTheNextWait) {
  std::vector<std::string> log;
  ConsoleRun run;
  run.keys = "{wait 2}{F2}{F5}q";
  auto r = runBody([&] {
    bindKey(2, [&] {
      log.push_back("F2 at " + std::to_string(static_cast<int>(monotonic())));
      sleepSeconds(1);  // a handler that waits does not see its own key again
    });
    armKey(2);
    sleepSeconds(5);  // the event interrupts this wait, which then goes on
    log.push_back("slept to " + std::to_string(static_cast<int>(monotonic())));
    log.push_back(waitKey() == functionKey(5) ? "F5 as a key" : "?");  // not armed
    disarmKey(2);
    log.push_back(waitKey());
    return 0;
  }, run);
  EXPECT_EQ(r.end, RunEnd::kReturned);
  EXPECT_EQ(log, (std::vector<std::string>{"F2 at 2", "slept to 5", "F5 as a key", "q"}));
}

TEST(Console, StepBoundaryOfALongComputationSeesAFunctionKey) {
  int stops = 0;
  ConsoleRun run;
  run.keys = "{F10}";
  runBody([&] {
    bindKey(10, [&] { ++stops; });
    armKey(10);
    for (int step = 0; step < 3; ++step) pollEvents();  // no wait anywhere
    return 0;
  }, run);
  EXPECT_EQ(stops, 1);
}

TEST(Console, HandlerDoesNotReenterAndDisarmedEventsAreDropped) {
  int runs = 0;
  ConsoleRun run;
  run.keys = "{F1}{wait 1}{F1}{wait 5}{F1}";
  runBody([&] {
    bindKey(1, [&] {
      ++runs;
      sleepSeconds(3);  // the second F1 arrives while this runs
    });
    armKey(1);
    sleepSeconds(4);
    disarmKey(1);
    sleepSeconds(10);
    return 0;
  }, run);
  EXPECT_EQ(runs, 1);
}

TEST(Console, FlushAndLineInputWithEcho) {
  ConsoleRun run;
  run.keys = "junk{wait 1}Pilot{Bksp}{Bksp}ot{Enter}{wait 1}abc{Enter}";
  std::string name, secret;
  auto r = runBody([&] {
    sleepSeconds(0.5);
    flushKeyboard();
    locate(1, 1);
    print("NAME? ");
    name = lineInput(15);
    print("PW? ");
    secret = lineInput(15, true);
    return 0;
  }, run);
  EXPECT_EQ(name, "Pilot");
  EXPECT_EQ(secret, "abc");
  EXPECT_EQ(r.row(1).substr(0, 12), "NAME? Pilot ");
  EXPECT_EQ(r.row(2).substr(0, 8), "PW? *** ");
  EXPECT_EQ(r.screen.row, 3);
}

TEST(Console, TonesTakeTheirTimeAndAreRecorded) {
  auto r = runBody([&] {
    sound(600, 1);
    sound(900, 18.2);
    print("\a");
    return 0;
  });
  ASSERT_EQ(r.tones.size(), 3u);
  EXPECT_EQ(r.tones[0].hz, 600);
  EXPECT_NEAR(r.tones[1].at, 1 / 18.2, 1e-9);
  EXPECT_EQ(r.tones[2].hz, 800);
  EXPECT_NEAR(r.elapsed, 1 / 18.2 + 1 + 0.25, 1e-9);
}

TEST(Console, ManyShortTonesAddUpToTheirDesignLength) {
  // The router's clicks: 27,000 of 0.023 tick, as on a long routing run.
  auto r = runBody([&] {
    for (int i = 0; i < 27000; ++i) sound(300, 0.023);
    return 0;
  });
  ASSERT_EQ(r.tones.size(), 27000u);
  EXPECT_NEAR(r.elapsed, 27000 * 0.023 / 18.2, 1e-9);
  EXPECT_NEAR(r.tones.back().at, 26999 * 0.023 / 18.2, 1e-9);
}

// A backend that records every wait it is asked for and delivers its keys
// at given moments of the virtual clock.
class WaitCountingBackend : public ConsoleBackend {
 public:
  WaitCountingBackend(VirtualClock& clock, std::vector<double>& waits, std::vector<std::pair<double, std::string>> keys)
      : clock_(clock), waits_(waits), keys_(std::move(keys)) {}
  void show(const Screen&) override {}
  std::string waitForKey(double seconds) override {
    waits_.push_back(seconds);
    if (!keys_.empty() && keys_.front().first <= clock_.monotonic() + seconds) {
      clock_.advance(keys_.front().first - clock_.monotonic());
      std::string k = keys_.front().second;
      keys_.erase(keys_.begin());
      return k;
    }
    clock_.advance(seconds);
    return {};
  }
  void toneOn(int, double) override {}
  void toneOff() override {}
  void suspend() override {}
  void resume() override {}
  void end() override {}

 private:
  VirtualClock& clock_;
  std::vector<double>& waits_;
  std::vector<std::pair<double, std::string>> keys_;
};

// A tone is one wait of the backend for its length: no look at the keys
// before or after it, so that a 1.26 ms click costs one system call. A key
// that comes before or during the tone still runs its handler there, and
// the tone still lasts its length.
TEST(Console, EachToneIsOneWaitOfItsLength) {
  std::vector<double> waits;
  auto clock = std::make_unique<VirtualClock>(LocalTime{});
  VirtualClock& c = *clock;
  const double click = 0.023 / kTicksPerSecond;
  installConsole(std::make_unique<WaitCountingBackend>(
                     c, waits, std::vector<std::pair<double, std::string>>{{0, functionKey(10)}, {3.5 * click, functionKey(10)}}),
                 std::move(clock));
  std::vector<double> stops;
  bindKey(10, [&] { stops.push_back(c.monotonic()); });
  armKey(10);
  for (int i = 0; i < 5; ++i) sound(300, 0.023);
  sound(300, 0);  // no tone, no wait
  sleepSeconds(0);  // a wait that never blocks still looks at the keys
  const double elapsed = c.monotonic();
  endConsole();  // and with it the clock

  EXPECT_NEAR(elapsed, 5 * click, 1e-15);
  EXPECT_EQ(stops, (std::vector<double>{0, 3.5 * click}));
  // The tones whose wait a key cut short wait out the rest: 5 tones, 2 keys,
  // and the one look of the zero wait.
  ASSERT_EQ(waits.size(), 8u);
  EXPECT_NEAR(waits[0], click, 1e-15);
  EXPECT_EQ(waits.back(), 0);
}

TEST(Console, RunEndsWhenKeysRunOutOrTimeIsUpOrItBusyWaits) {
  EXPECT_EQ(runBody([] { waitKey(); return 0; }).end, RunEnd::kKeysExhausted);
  ConsoleRun limited;
  limited.timeLimit = 100;
  auto r = runBody([] { for (;;) sleepSeconds(3); return 0; }, limited);
  EXPECT_EQ(r.end, RunEnd::kTimeLimit);
  EXPECT_DOUBLE_EQ(r.elapsed, 100);
  EXPECT_EQ(runBody([] { for (;;) inkey(); return 0; }).end, RunEnd::kBusyWait);
}

TEST(Console, FinalScreenAsRowsAndAttributes) {
  auto r = runBody([] {
    color(30, 3);
    locate(4, 2);
    print(cp437("◄B►  LIST"));
    return 0;
  });
  EXPECT_EQ(r.rowBytes(4).substr(0, 12), cp437(" ◄B►  LIST  "));
  EXPECT_EQ(r.attr(4, 2), attribute(30, 3));
  EXPECT_EQ(r.attr(4, 1), 0x07);
  EXPECT_NE(r.dump().find(" 4| ◄B►"), std::string::npos);
}

}  // namespace
}  // namespace wd
