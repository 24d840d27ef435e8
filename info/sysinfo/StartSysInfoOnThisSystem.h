#pragma once

#include <functional>
#include <string>

// Starts the System Information tool of the system the program runs on, with that
// system's registry, file test and program start, and shows the notice through showNotice
// when it cannot. This is all the About box adds its message box to.
//
// On Windows: the machine's registry, windowsFileExists and windowsStartProgram. Elsewhere
// there is no registry, so both look-ups fail and the notice shows.
void startSysInfoOnThisSystem(const std::function<void(const std::string &text)> &showNotice);
