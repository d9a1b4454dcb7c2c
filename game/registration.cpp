// Start-up registration with the platform: the program name, the cursor, icon and message
// numbers (each into a variable of its own) and the display metrics.
#include <iterator>
#include <string>
#include <string_view>

#include "game/routines.h"
#include "game/state.h"
#include "platform/gfx/gfx.h"
#include "platform/std/stdlib.h"

namespace {

// "ns" and "ew" fill two variables each; the 21st variable copies the first.
constexpr std::string_view kCursorNames[] = {
    "default", "arrow", "n",   "s",    "e",    "w",      "ns",        "ns",        "ew",   "ew",
    "nwse",    "nesw",  "all", "plus", "wait", "insert", "crosshair", "hourglass", "hand", "help",
};
static_assert(std::size(kCursorNames) == kCursorVariables - 1);

constexpr std::string_view kIconNames[] = {
    "hand", "asterisk", "question",    "exclamation", "application",
    "hand", "asterisk", "application", "window",
};
static_assert(std::size(kIconNames) == kIconVariables);

}  // namespace

void RegisterGuiNames() {
  std::string programName = "TavorinFinal1";
  SetProgramName(programName);

  for (int32_t i = 0; i < kCursorVariables - 1; ++i) {
    AddCursorByName(kCursorNames[i], cursorNumber[i]);
  }
  cursorNumber[kCursorVariables - 1] = cursorNumber[0];

  for (int32_t i = 0; i < kIconVariables; ++i)
    AddIconByName(kIconNames[i], iconNumber[i]);

#define TAVORIN_REGISTER_MESSAGE(name) DefineMessageName(#name, msg##name);
  TAVORIN_MESSAGE_NAMES(TAVORIN_REGISTER_MESSAGE, TAVORIN_REGISTER_MESSAGE)
#undef TAVORIN_REGISTER_MESSAGE
  DefineMessageName("LastMessage", msgLastMessage);

  QueryDisplayMetrics("", displayWidth, displayHeight, borderWidth, titleHeight);

  programName.clear();
}
