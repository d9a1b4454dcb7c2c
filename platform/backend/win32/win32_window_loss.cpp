// A window destroyed without our asking (the system destroying the thread's windows, say): the
// caller hears of it as of a press on its close box, and a window shown again is made anew.
#include <vector>

#include "platform/backend/win32/win32_console.h"
#include "platform/backend/win32/win32_context.h"

namespace backend::win32 {

void LoseWindow(Win32Context& context, WindowRecord& record) {
  if (record.lost || record.hwnd == nullptr) return;
  // Still there during its WM_DESTROY: what it was is read off it now.
  std::vector<wchar_t> title(static_cast<size_t>(GetWindowTextLengthW(record.hwnd)) + 1, L'\0');
  GetWindowTextW(record.hwnd, title.data(), static_cast<int>(title.size()));
  record.lostTitle = title.data();
  record.lostOrigin = POINT{0, 0};
  ClientToScreen(record.hwnd, &record.lostOrigin);
  record.lost = true;
  record.hwnd = nullptr;
  Event close;
  close.kind = EventKind::kClose;
  close.window = record.key;
  close.time = TicksSinceStart(context, GetTickCount());
  QueueEvent(context, close);
}

bool RemakeLostWindow(Win32Context& context, WindowRecord& record) {
  // The pixel copy is kept: the new window paints from it when it is first shown.
  if (!CreateDesktopWindow(context, record, record.lostOrigin.x, record.lostOrigin.y, record.width,
                           record.height, record.lostTitle.c_str())) {
    WriteConsoleLine("Tavorin: a window destroyed by the system cannot be made anew");
    return false;
  }
  record.lost = false;
  // A close still waiting in the queue was about the window that is gone.
  std::erase_if(context.events, [&record](const Event& event) {
    return event.window == record.key && event.kind == EventKind::kClose;
  });
  return true;
}

}  // namespace backend::win32
