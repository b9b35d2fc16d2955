/*
 * Asks the pilot for name, certificate and tail number, draws the LAST box and writes the sign-in
 * to the station files. Replies go straight into the shared shell state, from which the boxes are
 * drawn and writeSignIn takes its values. A caller has to test signInCancelled after signIn and
 * call writeSignIn only when it is false.
 */
#include "shell/sign_in.h"

#include <functional>

#include "common/console.h"
#include "common/numbers.h"
#include "common/station_state.h"
#include "shell/state/row1_prompt.h"
#include "shell/state/screen_routines.h"
#include "shell/state/shell_state.h"

namespace wd {
namespace {

// A prompt that gave up, or a reply of blanks, is an empty reply.
std::string signInReply(std::string_view prompt, const std::function<bool(std::string_view)>& allowed) {
  // Blanks are let through the check so that they end the prompt without a refusal; they then
  // count as an empty reply, which cancels.
  auto blank = [](std::string_view r) { return trimLeft(r).empty(); };
  std::optional<std::string> reply =
      askOnRow1(std::string(prompt) + "? ", [&](std::string_view r) { return blank(r) || allowed(r); });
  if (!reply || blank(*reply)) return {};
  return *reply;
}

void showValues() {
  const ShellState& s = shell();
  printAt(10, 34, " Pilot's Name =  " + padRight(s.pilotName, 15));
  printAt(11, 34, " Certificate# =  " + padRight(s.certificate, 15));
  printAt(12, 34, " A/C TAIL No. =  " + padRight(s.tailNumber, 15));
}

// Values typed before the cancel stay in the shell state, so the redrawn LAST box shows them.
void cancel() {
  color(11, 6);
  drawLastBox(11, 6);
  shell().signInCancelled = true;
}

bool tailReplyAllowed(std::string_view reply) { return reply.empty() || tailNumberAllowed(reply); }

}  // namespace

// A comma or a quote inside a reply would shift or break the fields of ID.ING when it is read
// back.
bool fieldReplyAllowed(std::string_view reply) {
  return reply.find(',') == std::string_view::npos && reply.find('"') == std::string_view::npos;
}

void signIn() {
  ShellState& s = shell();
  color(10, 0);
  drawBox(33, 35, 3, 9, 50);
  // Keys typed ahead are dropped so that they cannot answer the first prompt.
  flushKeyboard();
  s.signInCancelled = false;
  showValues();

  color(15, 1);
  std::string reply = signInReply("PILOT's NAME ( </>...[Enter] = Repeat):", fieldReplyAllowed);
  // Returns with signInCancelled still false, so the certificate and tail number of the last
  // flight are kept as well.
  if (reply == "/") return;
  if (reply.empty()) return cancel();
  s.pilotName = left(reply, 15);

  color(11, 0);
  showValues();
  color(15, 2);
  reply = signInReply("Certificate #:", fieldReplyAllowed);
  if (reply.empty()) return cancel();
  s.certificate = upper(left(reply, 15));

  color(12, 0);
  showValues();
  color(15, 3);
  reply = signInReply("A/C TAIL No. :", tailReplyAllowed);
  if (reply.empty()) return cancel();
  s.tailNumber = upper(left(reply, 8));

  color(13, 0);
  showValues();
}

void drawLastBox(int foreground, int background) {
  const ShellState& s = shell();
  color(foreground, background);
  const std::string bar(35, '\xcd');
  printAt(19, 2, "\xc9" + bar + "\xb8" "LAST" "\xd4" + bar + "\xbb");
  // Each inside row is cut or blank-filled to columns 3-78, so that short
  // values cover old text and long ones never break the frame.
  auto row = [](int r, const std::string& inside) { printAt(r, 2, "\xba" + padRight(inside, 76) + "\xba"); };
  row(20, padRight(" \x0fPlt:" + padRight(s.pilotName, 12) + " Cert#:" + padRight(s.certificate, 9), 35) +
              "\xc0\x10" + s.lastRoute);
  row(21, " DATE: " + s.lastDate + "   TIME: " + s.lastStartTime + " to " + s.lastEndTime +
              "    TOTAL MINUTES = " + s.totalMinutes);
  row(22, " TAIL No.: " + padRight(s.tailNumber, 8) + " TYPE: " + s.aircraftType);
  printAt(23, 2, "\xc8" + std::string(76, '\xcd') + "\xbc");
}

std::string totalMinutesText(float endSeconds, float startSeconds) {
  float end = endSeconds;
  // From 86280 to 210 the end becomes 86610, the difference 330 s, and 330 / 60 = 5 whole minutes
  // plus 1 gives 6.
  if (startSeconds > end) end += 86400;
  int32_t minutes = intDiv(roundHalfEven(end - startSeconds), 60) + 1;
  return numberText(static_cast<float>(minutes));
}

void writeSignIn() {
  ShellState& s = shell();
  writeIdFile({s.pilotName, s.certificate, s.tailNumber});
  // A start that failed before the settings were read must not write empty
  // settings over the station's.
  if (!s.settingsLoaded) {
    // If this read fails, ID.ING is already written, settingsLoaded stays false and VARIABLE.ING
    // is left untouched.
    s.settings = readSettings();
    s.settingsLoaded = true;
  }
  writeSettings(s.settings, dateText(), timeText());
}

}  // namespace wd
