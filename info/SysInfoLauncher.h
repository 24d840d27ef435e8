#pragma once

class Registry;

// The registry this program reads: the machine's own on Windows, and one
// without keys elsewhere.
Registry &SystemRegistry();

// The About box's way to the System Information tool: the launcher over the
// system registry and the run time's file test, program start and notice.
void StartSysInfoFromAbout();
