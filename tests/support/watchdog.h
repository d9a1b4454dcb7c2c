// A limit on how long a test process may run, so that one that hangs fails instead of holding
// up the suite.
#pragma once

// Ends the process with a line on standard error and status 2 if it still runs `seconds` from
// now.
void StartWatchdog(unsigned seconds);
