// Starts the platform inside a test program the way the process start does.
#pragma once

// Runs RuntimeMain with an entry that returns at once, so that the graphics, GUI and standard
// libraries are started in their order. Later calls do nothing.
void StartPlatformOnce();
