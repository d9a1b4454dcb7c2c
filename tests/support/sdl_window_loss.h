// A desktop window of the backend destroyed by someone else, for headless tests.
#pragma once

#include <cstdint>

// Has the SDL backend lose the window of the key as it does when another X client destroys
// it: the same path its DestroyNotify takes. False for an unknown key.
bool SimulateForeignDestruction(int32_t key);
