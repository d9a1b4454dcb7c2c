// Starts the platform inside a test program the way the process start does, and runs its queue.
#pragma once

// Runs RuntimeMain with an entry that returns at once, so that the graphics, GUI and standard
// libraries are started in their order. Later calls do nothing.
void StartPlatformOnce();

// Dispatches every message the platform has queued, and none more (the dispatch would block).
void DispatchAll();
