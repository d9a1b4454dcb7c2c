// The backend's one table: the module, the window classes, the windows by the caller's key, the
// queue of translated events, the cursors and the fonts. One thread uses it: the one that pumps
// the window messages, so no lock is needed.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef UNICODE
#define UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/backend.h"

namespace backend::win32 {

struct WindowRecord {
  int32_t key = 0;
  HWND hwnd = nullptr;  // null while lost
  DWORD style = 0;
  DWORD exStyle = 0;
  // Destroyed by someone else (WM_DESTROY that CloseWindow did not ask for): the title and the
  // client area's place it had, for the window made anew when it is shown.
  bool lost = false;
  std::wstring lostTitle;
  POINT lostOrigin{};
  int32_t width = 0;  // the client area
  int32_t height = 0;
  // The caller's pixels as last presented, in the DIB's order (see ToDibPixel): the top left
  // copyWidth x copyHeight of the client area, which WM_PAINT repaints from.
  int32_t copyWidth = 0;
  int32_t copyHeight = 0;
  std::vector<uint32_t> pixels;
  // The client size in the order of the message queue: a resize is carried out at once (its
  // WM_SIZE is sent), but a press posted before it was made in the client area of before.
  int32_t pressWidth = 0;
  int32_t pressHeight = 0;
  // Client size limits; 0 means none.
  int32_t minWidth = 0;
  int32_t minHeight = 0;
  int32_t maxWidth = 0;
  int32_t maxHeight = 0;
};

struct Win32Context {
  bool started = false;
  HINSTANCE instance = nullptr;
  DWORD startTick = 0;
  std::map<int32_t, std::unique_ptr<WindowRecord>> windows;
  std::deque<Event> events;
  std::array<HCURSOR, kCursorCount> cursors{};
  HCURSOR currentCursor = nullptr;
  std::vector<uint32_t> scratch;   // one rectangle of pixels on its way to a DC
  std::map<int32_t, HFONT> fonts;  // by pixel size
};

// The one instance; never destroyed, so an exit from anywhere finds it intact.
Win32Context& Context();

// Looks a window up by the caller's key or by its handle; null when unknown.
WindowRecord* FindWindowRecord(Win32Context& context, int32_t key);
WindowRecord* FindWindowRecord(Win32Context& context, HWND hwnd);

// Posted by WM_SIZE to the window itself with the new client size (wParam width, lParam
// height): once it comes, every press posted before the resize has been handled.
inline constexpr UINT kSizeInQueueOrder = WM_APP + 1;

// The window classes: one for framed windows, one for windows without a frame.
inline constexpr wchar_t kFramedClass[] = L"TavorinFramedWindow";
inline constexpr wchar_t kPlainClass[] = L"TavorinPlainWindow";
LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Our 0xAARRGGBB pixel as a 32-bit BI_RGB DIB pixel: in memory blue, green, red and an unused
// byte, which is the same value with the alpha byte cleared.
constexpr uint32_t ToDibPixel(uint32_t argb) {
  return argb & 0x00FFFFFFu;
}

// A DIB header for top-down 32-bit pixels of the given size.
BITMAPINFO TopDownDib(int32_t width, int32_t height);

// Has what was drawn on our windows reach the screen now, even in the middle of a long answer.
void LetTheScreenCatchUp();

// Draws the rectangle of the window's pixel copy onto its DC.
void PaintFromCopy(HDC dc, const WindowRecord& record, const RECT& area);

// Resizes the pixel copy, keeping what overlaps and filling the rest black. Without the memory
// for it the copy stays as it was, one console line says so, and the result is false; for
// the first copy of a window std::bad_alloc goes on to the caller.
bool FitCopy(WindowRecord& record, int32_t width, int32_t height);

// Applies the window's client size limits to what the desktop asks with WM_GETMINMAXINFO.
void ApplySizeLimits(const WindowRecord& record, MINMAXINFO& info);

// Creates the desktop window of the record, hidden, with the client area of the given place and
// size; WM_NCCREATE fills in record.hwnd. False when that fails.
bool CreateDesktopWindow(Win32Context& context, WindowRecord& record, int32_t clientX,
                         int32_t clientY, int32_t width, int32_t height, const wchar_t* title);

// The record's window is being destroyed without our asking (its WM_DESTROY): the caller is
// told as if its close box had been pressed, and ShowWindow makes it anew.
void LoseWindow(Win32Context& context, WindowRecord& record);
// Makes a lost window anew, hidden, with its title, place, size and pixel copy.
bool RemakeLostWindow(Win32Context& context, WindowRecord& record);

// Puts a translated event at the end of the queue that PollEvent and WaitEvent hand out.
void QueueEvent(Win32Context& context, const Event& event);

// Releases the fonts.
void CloseFonts(Win32Context& context);

// Milliseconds since Start on the tick counter.
uint32_t TicksSinceStart(const Win32Context& context, DWORD tick);

}  // namespace backend::win32
