/*
 * Holds the fixed table of services and hands out references into it, indexed directly by entry
 * number.
 */
#include "shell/dial/vendor_profiles.h"

namespace wd {
namespace {

// Only command 4 is filled, so a briefing has one request line per group of identifiers, and the
// route is closed by "***".
VendorProfile tabs(const char* network) {
  return {"TABS.EXE", "USERNAME:", "PWD     :", "~EXIT~!", "HALF", network, "", " ", 4,
          {"", "", "", "ROUTP %%% ", "", "", "", "", ""}, "***"};
}

// Position is the entry number, so a row moved or inserted changes which service an entry calls.
// The static table lives until the program ends, which keeps the returned references valid.
const std::array<VendorProfile, 10>& profiles() {
  static const std::array<VendorProfile, 10> kProfiles = {
      VendorProfile{},
      VendorProfile{"GWDI.EXE", "Username:", "Password:", "~BYE~!", "FULL", "", "~", "/", 4,
                    {"", "", "TSA ", "NO ", "PIREP ", "FT ", "SIGMET ", "FA ", "M "}, ""},
      VendorProfile{"ACCU.EXE", "PLEASE SIGN ON--", "######", "BYE~!", "FULL", "", "", ",", 9,
                    {"", "", "HRD ", "NOSUM ", "PIREP ", "TAF ", "SIGMET ", "AAF 6 ", "M "}, ""},
      tabs("TELENET"),
      tabs("DATAPAC"),
      tabs("LIVEWIRE"),
      VendorProfile{},
      VendorProfile{},
      VendorProfile{"CONTEL.EXE", "last name:", "password:", "BYE~!", "FULL", "CONTEL", "", "", 0, {}, ""},
      VendorProfile{"DTF.EXE", "Access Code...", "Password...", "BYE~!", "FULL", "DTF", "", "", 0, {}, ""},
  };
  return kProfiles;
}

}  // namespace

const VendorProfile& vendorProfile(int entry) {
  // Slot 0 is the empty profile and serves out-of-range numbers too.
  if (entry < 1 || entry > 9) return profiles()[0];
  return profiles()[static_cast<size_t>(entry)];
}

}  // namespace wd
