// The reference for the game's desktop costs: a bare SDL2 program with the backend's hints that
// opens a window of the board's client size at the board's place, fills it in one colour,
// presents it and then waits for events until its close box.
//   bare_sdl_window              runs as a window, like the game
//   bare_sdl_window --present N  fills and presents N times, prints the microseconds of one, ends
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kX = 200, kY = 100, kWidth = 551, kHeight = 457;
constexpr Uint8 kRed = 0, kGreen = 255, kBlue = 0;  // the board's background green

bool FillAndPresent(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return false;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, kRed, kGreen, kBlue));
  return SDL_UpdateWindowSurface(window) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  long presents = 0;
  if (argc == 3 && std::strcmp(argv[1], "--present") == 0)
    presents = std::strtol(argv[2], nullptr, 10);

  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("Bare", kX, kY, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (window == nullptr) {
    std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_ShowWindow(window);
  SDL_RaiseWindow(window);
  FillAndPresent(window);

  if (presents > 0) {
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < presents; ++i)
      FillAndPresent(window);
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    std::printf("%.1f\n", spent.count() / static_cast<double>(presents));
  } else {
    SDL_Event event;
    bool running = true;
    while (running && SDL_WaitEvent(&event)) {
      if (event.type == SDL_QUIT) running = false;
      if (event.type != SDL_WINDOWEVENT) continue;
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) running = false;
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        FillAndPresent(window);
      }
    }
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
