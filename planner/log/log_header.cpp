#include "planner/log/log_header.h"

#include <string>

#include "common/airac.h"
#include "common/clock.h"
#include "common/console.h"
#include "common/numbers.h"
#include "planner/log/fix_line.h"
#include "planner/log/log_state.h"
#include "planner/run_state.h"
#include "winds/bulletin_valid.h"

namespace wd {
namespace {

const std::string kDashes(79, '-');

std::string routeTitle(const Plan& plan) {
  // Without city lines the route is named by its first and last fixes.
  if (plan.departureText.empty() && plan.destinationText.empty())
    return "ROUTE: " + plan.departureFixText + "-" + plan.destinationFixText;
  return "ROUTE: " + plan.departureText + "-" + plan.destinationText;
}

}  // namespace

// The AIRAC cycle in force on the station's navigation-data date, and
// whether its 28 days had run out on the day of the plan. Cycle 2013.01
// took effect on 10 January 2013.
std::string navDataRemark(const std::string& navDate, const std::string& today) {
  std::optional<long> from = dayOfDate(navDate), now = dayOfDate(today);
  if (!from || !now) return "-Nav data cycle unknown: treat it as EXPIRED";
  AiracCycle cycle = airacCycleOn(*from);
  std::string text = "-Nav data cycle " + cycle.name + " of " + navDate;
  return text + (*now >= cycle.endDay ? ": EXPIRED " : ", valid to ") + dateOfDay(cycle.endDay);
}

std::string headingReference(const Plan& plan) { return plan.magneticHeadings ? " MAG" : "TRUE"; }

std::string headingRemark(const Plan& plan) { return plan.magneticHeadings ? kMagHeadings : kTrueHeadings; }

std::vector<std::string> logHeaderLines(const Plan& plan, const HeaderText& text) {
  const PlannerRun& run = g_run;
  const AircraftPerformance& perf = run.performance;
  std::vector<std::string> out{
      kMarkDoubleOn + run.settings.text[4] + " Clearance" + kMarkDoubleOff,
      kMarkCondensedOn + std::string("Self-service flight planning: check every figure against the charts") +
          kMarkCondensedOff,
      "",
      run.signIn.name + "  Cert #=" + run.signIn.certificate + "  t/n=" + left(run.signIn.tail, 8) + "  " +
          dateText() + " " + timeText(),
      kDashes,
      routeTitle(plan),
      text.routeLine,
      plan.remark,
      kDashes,
      "COMMENTS:",
  };
  // An alert is on only when its grid was checked: a pilot must not take
  // an unchecked route for a checked one.
  if (run.alertMode > 0 || !text.terrainChecked) out.push_back("-Topographical Alert = Off.");
  if (run.alertMode > 0 || !text.airspaceChecked) out.push_back("-TCA-MOA-RESTRICTED AIRSPACE Alert = Off.");
  // Likewise the winds and the altitude optimisation: only what was done.
  bool windsUsed = run.windsMode > 0 && text.windsApplied;
  bool optimised = run.optimiseMode < 0 && text.altitudesOptimised;
  if (perf.trueAirspeed > 1 && (windsUsed || optimised)) {
    if (windsUsed) out.push_back("-Climb/desent=user entry.");
    if (optimised) out.push_back("-Alt optimized for winds to " + perf.maximumAltitudeText);
  } else if (!text.windsApplied) {
    // A log whose headings and ground speeds came from a wind is not a
    // still-air log, even when no level was compared.
    out.push_back("-(no windage)");
  }
  out.push_back("-" + text.headingRemark);
  if (!text.statusMessage.empty()) out.push_back("-" + text.statusMessage);
  if (!text.altitudeNote.empty()) out.push_back("-" + text.altitudeNote);
  out.push_back(run.routeMode == kRhumb ? "- RHOMBIC" : "-GREAT CIRCLE");
  out.push_back(navDataRemark(run.settings.text[1], dateText()));
  const FuelState& fuel = g_fuel;
  float departureWeight = fuel.weightWithoutFuel + perf.fuelOnBoard - fuel.taxiBurn;
  out.push_back("-" + std::string(1, kCondensedOn) + fuelRemark() + " LBS GTO=" + printForm(departureWeight) +
                " FUEL=" + printForm(perf.fuelOnBoard) + " TAXIBURN=" + printForm(fuel.taxiBurn) +
                " CLIMBURN=" + printForm(fuel.climbBurn) + " CRUISEBURN=" + printForm(fuel.cruiseBurn) +
                kCondensedOff);
  if (!text.fuelWarning.empty()) out.push_back("-" + text.fuelWarning);
  out.push_back("-Init wnd/kts/tmp: " + text.initialWind + "  Init Fix alt=" + perf.initialAltitudeText +
                " KTAS=" + perf.trueAirspeedText + "kts @sl");
  // Winds are judged by their bulletin's valid time.
  if (std::string note = text.windsApplied ? readWindsNote() : ""; !note.empty()) out.push_back("-Winds " + note);
  out.push_back(std::string(79, '='));
  out.push_back("PLAN:");
  out.push_back(kMarkCondensedOn + std::string("Hdg/GS  Nav/Xsctn/Way  ") + headingReference(plan) +
                " course     xsctn + dme |seg|  to-dme-fr     fr - to | ETA   ATA|'msl  VR | avg|FuelRm|"
                " Altitude Restricts");
  return out;
}

}  // namespace wd
