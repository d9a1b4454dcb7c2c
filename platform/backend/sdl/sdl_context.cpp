#include "platform/backend/sdl/sdl_context.h"

namespace backend::sdl {

SdlContext& Context() {
  // Deliberately leaked: exit() may run while the presenter thread still holds it.
  static SdlContext* const context = new SdlContext;
  return *context;
}

WindowRecord* FindWindow(SdlContext& context, int32_t key) {
  const auto it = context.windows.find(key);
  return it == context.windows.end() ? nullptr : it->second.get();
}

WindowRecord* FindWindowById(SdlContext& context, uint32_t sdlId) {
  for (auto& [key, record] : context.windows) {
    if (record->window != nullptr && record->sdlId == sdlId) return record.get();
  }
  return nullptr;
}

WindowRecord* FindWindowByXWindow(SdlContext& context, XWindowId xWindow) {
  if (xWindow == 0) return nullptr;  // a window whose desktop side is not made yet has none
  for (auto& [key, record] : context.windows) {
    if (record->xWindow == xWindow) return record.get();
  }
  return nullptr;
}

}  // namespace backend::sdl
