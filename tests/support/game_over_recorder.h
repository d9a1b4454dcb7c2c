// Stands in for the game-over grid and records every message the game sends it, in order.
// Messages may be passed on to the real game-over grid, so that the window still shows them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RecordedMessage {
  std::string name;  // "SetTextString", "SetTextArray", "ShowWindow", or "#<number>"
  int32_t r0 = 0;
  std::string text;                // r1's text
  std::vector<std::string> lines;  // r1's lines

  bool operator==(const RecordedMessage&) const = default;
};

// What the game sends the game-over grid at each end.
inline const RecordedMessage kBlackWinsText{
    "SetTextString", 1, "Black wins with Five-in-a-row.", {}};
inline const RecordedMessage kShow{"ShowWindow", 0, "", {}};
inline const RecordedMessage kNoText{"SetTextString", 1, "", {}};
inline const RecordedMessage kDrawLines{
    "SetTextArray", 1, "", {"No Five-in-a-row possible.", "Game is a draw."}};

// While one exists, gameOverGrid names the recording grid. Needs the platform started and the
// game's message names registered.
class GameOverRecorder {
 public:
  explicit GameOverRecorder(bool passOn);
  ~GameOverRecorder();
  GameOverRecorder(const GameOverRecorder&) = delete;
  GameOverRecorder& operator=(const GameOverRecorder&) = delete;

  const std::vector<RecordedMessage>& Messages() const;
  // The game-over grid that was in place when the recorder took over.
  int32_t RealGrid() const;
};
