// The recording grid: a grid type of its own in a hidden window of its own.
#include "tests/support/game_over_recorder.h"

#include "game/state.h"
#include "platform/gfx/gfx.h"
#include "platform/gui/gui.h"

namespace {

// Kept at file scope because the grid function receives only slots and has no way to reach a
// GameOverRecorder object.
struct RecorderState {
  int32_t window = 0;
  int32_t gridType = 0;
  int32_t grid = 0;
  int32_t realGrid = 0;
  bool passOn = false;
  std::vector<RecordedMessage> messages;
};
RecorderState recorder;

std::string NameOf(int32_t message) {
  if (message == msgSetTextString) return "SetTextString";
  if (message == msgSetTextArray) return "SetTextArray";
  if (message == msgShowWindow) return "ShowWindow";
  // Appended rather than prefixed: GCC 12 at -O3 reports a false overlap in operator+(const
  // char*, string&&), which inserts at the front.
  std::string name = "#";
  name += std::to_string(message);
  return name;
}

int32_t NoWindowFunction(Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot&) {
  return 0;
}

int32_t RecordingGrid(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                      Slot& r1) {
  // Recorded before passing on, since the real grid gets the same slots by reference and could
  // change them.
  recorder.messages.push_back({NameOf(message.number), r0.number, r1.text, r1.lines});
  if (recorder.passOn && recorder.realGrid != 0) {
    GuiSendMessage(recorder.realGrid, message, v0, v1, v2, v3, r0, r1);
    // The game-over window's callback records its grid again on every call.
    gameOverGrid = recorder.grid;
  }
  return 0;
}

void MakeRecordingGrid() {
  // The window and grid are made once and reused by later recorders.
  if (recorder.grid != 0) return;
  OpenWindow(recorder.window, kWindowDefault, 0, 0, 40, 30, NoWindowFunction, "");
  MessageFuncArray func;
  MessageSubArray sub;
  GuiRegisterGridType(recorder.gridType, "GameOverRecorder", RecordingGrid, func, sub);
  Slot grid, x = 0, y = 0, width = 40, height = 30;
  GuiCreateGrid(grid, recorder.gridType, x, y, width, height, recorder.window, 0, RecordingGrid);
  recorder.grid = grid.number;
}

}  // namespace

GameOverRecorder::GameOverRecorder(bool passOn) {
  MakeRecordingGrid();
  // Saved before gameOverGrid is redirected. Only one recorder may exist at a time: a second would
  // take the recording grid for the real one and clear the shared messages.
  recorder.realGrid = gameOverGrid;
  recorder.passOn = passOn;
  recorder.messages.clear();
  gameOverGrid = recorder.grid;
}

GameOverRecorder::~GameOverRecorder() {
  gameOverGrid = recorder.realGrid;
  recorder.passOn = false;
}

// The reference is to the shared list, which the next recorder's constructor empties.
const std::vector<RecordedMessage>& GameOverRecorder::Messages() const {
  return recorder.messages;
}

int32_t GameOverRecorder::RealGrid() const {
  return recorder.realGrid;
}
