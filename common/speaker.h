// The PC speaker of a Linux virtual console. Elsewhere tones are silent but
// still take their time.
#pragma once

namespace wd {

// True when the terminal on standard output is a Linux virtual console.
bool speakerAvailable();
void speakerOn(int hz);
void speakerOff();

}  // namespace wd
