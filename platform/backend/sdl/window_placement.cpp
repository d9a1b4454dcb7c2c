#include "platform/backend/sdl/sdl_context.h"

namespace backend::sdl {

void PlaceClientAreas(SdlContext& context) {
  for (auto& [key, record] : context.windows) {
    if (!record->shown || record->placed || record->lost) continue;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(record->window, &top, &left, &bottom, &right) != 0) {
      record->placed = true;  // the driver has no frames: the client area is in place
      continue;
    }
    if (top == 0 && left == 0) continue;  // not framed (yet)
    record->placed = true;
    SDL_SetWindowPosition(record->window, record->wantX, record->wantY);
  }
}

}  // namespace backend::sdl
