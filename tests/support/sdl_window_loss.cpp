/*
 * Finds the key's record and passes it to the backend's LoseWindow under one hold of sdlMutex.
 */
#include "tests/support/sdl_window_loss.h"

#include <mutex>

#include "platform/backend/sdl/sdl_context.h"

bool SimulateForeignDestruction(int32_t key) {
  backend::sdl::SdlContext& context = backend::sdl::Context();
  std::lock_guard sdlLock(context.sdlMutex);
  backend::sdl::WindowRecord* record = backend::sdl::FindWindow(context, key);
  if (record == nullptr) return false;
  backend::sdl::LoseWindow(context, *record);
  return true;
}
