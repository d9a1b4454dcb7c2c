// Hostile desktop traffic against the real game: long seeded runs of random presses (every
// button and modifier, anywhere, also far outside the window), presses from outside the client
// area, which must place nothing, repeated presses, presses queued behind a move's blinking,
// expose and resize storms, and the game-over window shown, hidden and closed, all through the
// real backend and the game's real message loop. After every message
// the board must be sound and every move must be the one the reference rules predict. Each run
// ends with the board window's close box, which must end the process with status 0, so each
// runs in a child process.
//
// More seeds on demand: TAVORIN_HOSTILE_SEEDS=1..100 (or 3,7,9); TAVORIN_HOSTILE_EVENTS sets
// the length of a run, TAVORIN_HOSTILE_LOG=<directory> keeps every run's events there. A failing
// run prints its seed and its last events, and writes all of them to a file, one per line.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "game/routines.h"
#include "game/state.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/gui/gui.h"
#include "tests/support/desktop_input.h"
#include "tests/support/game_start.h"
#include "tests/support/gfx_probe.h"
#include "tests/support/platform_fixture.h"
#include "tests/support/platform_lookups.h"
#include "tests/support/reference_rules.h"
#include "tests/support/rules_cases.h"
#include "tests/support/watchdog.h"

namespace {

using reference::Outcome;
using reference::Position;

// How much traffic a run makes unless the environment says otherwise. Under Wine every event
// is a round trip through the window procedure and the Wine server, so that build runs fewer.
struct RunLength {
  uint64_t seeds;  // seeds 1 to this
  int32_t events;  // of each run
};
#if defined(_WIN32)
constexpr RunLength kDefaultRun{2, 10000};
#else
constexpr RunLength kDefaultRun{10, 100000};
#endif
constexpr unsigned kWatchdogSeconds = 240;  // a run that hangs is ended and fails

// ---------------------------------------------------------------------------------------------
// Seeds and run length from the environment.

std::vector<uint64_t> SeedsFromEnvironment() {
  std::vector<uint64_t> seeds;
  const char* text = std::getenv("TAVORIN_HOSTILE_SEEDS");
  if (text != nullptr) {
    std::string list = text;
    size_t start = 0;
    while (start < list.size()) {
      size_t end = list.find(',', start);
      if (end == std::string::npos) end = list.size();
      const std::string item = list.substr(start, end - start);
      const size_t dots = item.find("..");
      if (dots != std::string::npos) {
        const uint64_t first = std::strtoull(item.substr(0, dots).c_str(), nullptr, 10);
        const uint64_t last = std::strtoull(item.substr(dots + 2).c_str(), nullptr, 10);
        for (uint64_t s = first; s <= last && last - first < 100000; ++s)
          seeds.push_back(s);
      } else if (!item.empty()) {
        seeds.push_back(std::strtoull(item.c_str(), nullptr, 10));
      }
      start = end + 1;
    }
  }
  if (seeds.empty()) {
    for (uint64_t s = 1; s <= kDefaultRun.seeds; ++s)
      seeds.push_back(s);
  }
  return seeds;
}

int32_t EventsFromEnvironment() {
  const char* text = std::getenv("TAVORIN_HOSTILE_EVENTS");
  const long events = text == nullptr ? 0 : std::strtol(text, nullptr, 10);
  return events > 0 && events <= 10000000 ? static_cast<int32_t>(events) : kDefaultRun.events;
}

// ---------------------------------------------------------------------------------------------
// What the game holds.

Position BoardNow() {
  Position position{};
  const std::vector<int16_t>& cells = board.Cells();
  std::copy_n(cells.begin(), std::min<size_t>(cells.size(), position.size()), position.begin());
  return position;
}

std::string LabelText() {
  Slot grid = gameOverGrid, message = msgGetTextString, v0, v1, v2, v3, r0 = 1, r1;
  GameOver(grid, message, v0, v1, v2, v3, r0, r1);
  return r1.text;
}

std::string OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::kPlaying:
      return "playing";
    case Outcome::kBlackWins:
      return "black wins";
    case Outcome::kWhiteWins:
      return "white wins";
    case Outcome::kDraw:
      return "draw";
  }
  return "?";
}

// ---------------------------------------------------------------------------------------------
// One seeded run.

// A press, or a close box of the game-over window, waiting in the queue; their order is the
// order in which the game must handle them.
struct Queued {
  bool press = false;  // else the game-over window's close box
  int32_t x = 0;       // as the desktop delivers it
  int32_t y = 0;
  int32_t number = 0;    // of the event in the run
  bool outside = false;  // a press from outside the client area, which must place nothing
};

class HostileRun {
 public:
  HostileRun(uint64_t seed, int32_t events) : seed_(seed), events_(events), random_(seed) {}

  // Plays the whole run and ends with the board window's close box, which must not return.
  // `closeAfterMoves` > 0 closes the board window as soon as that many moves were made (or the
  // game ended) instead of after all events.
  [[noreturn]] void Run(int32_t closeAfterMoves) {
    StartWatchdog(kWatchdogSeconds);
    Start();
    int32_t made = 0;
    while (made < events_) {
      if (closeAfterMoves > 0 && (moves_ >= closeAfterMoves || ended_)) break;
      // Waiting for a number of moves, one event at a time so that none is overshot.
      const bool storm = OneIn(100);
      const int32_t batch =
          closeAfterMoves > 0 ? 1 : static_cast<int32_t>(storm ? 8 + Below(17) : 1 + Below(9));
      for (int32_t i = 0; i < batch && made < events_; ++i, ++made) {
        if (storm) {
          PushStormEvent();
        } else {
          PushRandomEvent();
        }
      }
      DispatchAndCheck();
    }
    if (closeAfterMoves > 0 && moves_ != closeAfterMoves) {
      Fail("the board is to close after " + std::to_string(closeAfterMoves) + " moves, not " +
           std::to_string(moves_));
    }
    CloseTheBoardWindow();
  }

 private:
  uint64_t Below(uint64_t n) { return random_() % n; }
  bool OneIn(uint64_t n) { return Below(n) == 0; }

  void Log(const std::string& line) { log_.push_back(line); }

  void WriteLog(const std::string& path, const std::string& last) const {
    std::ofstream file(path);
    file << "seed " << seed_ << "\n";
    for (const std::string& line : log_)
      file << line << "\n";
    file << last << "\n";
  }

  [[noreturn]] void Fail(const std::string& what) {
    const std::string path =
        testing::TempDir() + "tavorin_hostile_seed_" + std::to_string(seed_) + ".log";
    WriteLog(path, "FAILED: " + what);
    std::fprintf(stderr, "hostile run, seed %llu: %s\n", static_cast<unsigned long long>(seed_),
                 what.c_str());
    std::fprintf(stderr, "all %zu events in %s; the last ones:\n", log_.size(), path.c_str());
    const size_t first = log_.size() > 60 ? log_.size() - 60 : 0;
    for (size_t i = first; i < log_.size(); ++i)
      std::fprintf(stderr, "%s\n", log_[i].c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }

  void Start() {
    StartGameWithBoard();
    boardWindow_ = WindowOf(boardGrid);
    gameOverWindow_ = WindowOf(gameOverGrid);
    if (boardWindow_ == 0 || gameOverWindow_ == 0) Fail("the windows were not made");
    expected_ = reference::EmptyBoard();
    DispatchAndCheck();
  }

  // -- the events ------------------------------------------------------------------------------

  // One kind of desktop traffic: how often it comes among the others, and what makes it.
  struct Kind {
    int32_t weight;
    void (HostileRun::*push)();
  };
  // The mix of a run, in weights per thousand or so, and of a storm; each kind is one row. Presses
  // cost next to nothing, window traffic more.
  static const std::vector<Kind> kKinds;
  static const std::vector<Kind> kStormKinds;

  void PushOneOf(const std::vector<Kind>& kinds) {
    int64_t total = 0;
    for (const Kind& kind : kinds)
      total += kind.weight;
    int64_t pick = static_cast<int64_t>(Below(static_cast<uint64_t>(total)));
    for (const Kind& kind : kinds) {
      if (pick < kind.weight) return (this->*kind.push)();
      pick -= kind.weight;
    }
  }
  void PushRandomEvent() { PushOneOf(kKinds); }
  void PushStormEvent() { PushOneOf(kStormKinds); }

  int32_t RandomCoordinate(int32_t size) {
    switch (Below(8)) {
      case 0: {  // on or just past an edge of the grid
        const int32_t edges[] = {-1, 0, 1, size - 2, size - 1, size, size + 1};
        return edges[Below(std::size(edges))];
      }
      case 1: {  // far away
        const int32_t far[] = {INT32_MIN, INT32_MAX, -100000, 100000, -32768, 65535};
        return far[Below(std::size(far))];
      }
      case 2:
        return static_cast<int32_t>(Below(40000)) - 20000;
      default:
        return static_cast<int32_t>(Below(static_cast<uint64_t>(size)));
    }
  }

  // A coordinate at `edge` or past it, near or far.
  int32_t Past(int32_t edge) {
    switch (Below(4)) {
      case 0:
        return edge;
      case 1:
        return edge + static_cast<int32_t>(Below(8));
      case 2:
        return edge + static_cast<int32_t>(Below(30000));
      default:
        return INT32_MAX - static_cast<int32_t>(Below(2));
    }
  }

  int32_t RandomButton() {
    if (OneIn(40)) return OneIn(2) ? 0 : 255;
    return static_cast<int32_t>(1 + Below(5));
  }

  void Press(int32_t x, int32_t y, bool outside = false) {
    const int32_t button = RandomButton();
    const int32_t keys = Below(4) == 0 ? static_cast<int32_t>(Below(16)) : 0;
    const int32_t number = ++number_;
    const test_desktop::Point at = test_desktop::Press(boardWindow_, x, y, button, keys);
    // Outside the client area as it is when the press is made (a resize is carried out at
    // once), the press is nobody's, even where the board grid reaches past a shrunk window.
    const test_desktop::WindowFacts facts = test_desktop::Facts(boardWindow_);
    outside = outside || at.x < 0 || at.y < 0 || at.x >= facts.width || at.y >= facts.height;
    Log(std::to_string(number) + " press board " + std::to_string(at.x) + " " +
        std::to_string(at.y) + (outside ? " outside" : "") + " button " + std::to_string(button) +
        " keys " + std::to_string(keys));
    queue_.push_back({true, at.x, at.y, number, outside});
    lastX_ = at.x;
    lastY_ = at.y;
  }

  // A press near the centre of the square the computer would take now, which keeps the person
  // in the game for longer than presses at random would.
  void PressWhereTheComputerWouldPlay() {
    const int32_t cell = ended_ ? 0 : reference::Answer(expected_);
    if (cell == 0) return PressAnywhere();
    const int32_t x = (cell / 10 * 100 - 50) * 550 / 800 + static_cast<int32_t>(Below(41)) - 20;
    const int32_t y = (850 - cell % 10 * 100) * 456 / 800 + static_cast<int32_t>(Below(31)) - 15;
    Press(x, y);
  }

  void PressAnywhere() { Press(RandomCoordinate(551), RandomCoordinate(457)); }

  // The last press again: after its move the square holds a stone.
  void PressAgain() { Press(lastX_, lastY_); }

  // A press from outside the client area, as the desktop delivers one while the window holds the
  // mouse: left of it or above it, or past its right or bottom edge and the board grid's.
  void PressOutsideTheClientArea() {
    const test_desktop::WindowFacts facts = test_desktop::Facts(boardWindow_);
    const int32_t right = std::max(facts.width, 551);
    const int32_t bottom = std::max(facts.height, 457);
    int32_t x = RandomCoordinate(right);
    int32_t y = RandomCoordinate(bottom);
    switch (Below(4)) {
      case 0:
        x = -1 - Past(0);
        break;
      case 1:
        y = -1 - Past(0);
        break;
      case 2:
        x = Past(right);
        break;
      default:
        y = Past(bottom);
        break;
    }
    Press(x, y, true);
  }

  void PressOnTheGameOverWindow() {
    if (gameOverLost_) return;
    const int32_t x = RandomCoordinate(300);
    const int32_t y = RandomCoordinate(120);
    const int32_t button = RandomButton();
    Log(std::to_string(++number_) + " press game-over " + std::to_string(x) + " " +
        std::to_string(y) + " button " + std::to_string(button));
    test_desktop::Press(gameOverWindow_, x, y, button);
  }

  // Mostly ordinary sizes, now and then a large one, rarely one beyond what a window may be.
  void Resize(int32_t window, const char* name) {
    static const std::pair<int32_t, int32_t> kOrdinary[] = {
        {1, 1}, {1, 457}, {551, 1}, {551, 457}, {552, 458}, {200, 150}, {800, 600}, {2, 2}};
    static const std::pair<int32_t, int32_t> kLarge[] = {
        {1920, 1080}, {3000, 300}, {300, 3000}, {16384, 64}, {64, 16384}};
    static const std::pair<int32_t, int32_t> kHuge[] = {
        {4096, 4096}, {16385, 64}, {64, 16385}, {100000, 3}, {INT32_MAX, 2}, {2, INT32_MAX}};
    std::pair<int32_t, int32_t> size = kOrdinary[Below(std::size(kOrdinary))];
    if (OneIn(25)) size = kLarge[Below(std::size(kLarge))];
    if (OneIn(50)) size = kHuge[Below(std::size(kHuge))];
    Log(std::to_string(++number_) + " resize " + name + " " + std::to_string(size.first) + " " +
        std::to_string(size.second));
    test_desktop::Resize(window, size.first, size.second);
  }
  void ResizeTheBoard() { Resize(boardWindow_, "board"); }
  void ResizeTheGameOverWindow() {
    if (!gameOverLost_) Resize(gameOverWindow_, "game-over");
  }

  void Uncover(int32_t window, const char* name) {
    Log(std::to_string(++number_) + " expose " + name);
    test_desktop::Uncover(window);
  }
  void UncoverTheBoard() { Uncover(boardWindow_, "board"); }
  void UncoverTheGameOverWindow() {
    if (!gameOverLost_) Uncover(gameOverWindow_, "game-over");
  }

  void ShowOrHideTheGameOverWindow() {
    const bool show = OneIn(2);
    // Closes reported for a destroyed window are handled before it is made anew: which window
    // a late one would reach depends on when the desktop's events are read.
    if (show && gameOverLost_) DispatchAndCheck();
    Log(std::to_string(++number_) + (show ? " show game-over" : " hide game-over"));
    GuiSendMessage(gameOverGrid, show ? msgShowWindow : msgHideWindow, 0, 0, 0, 0, 0, 0);
    gameOverShown_ = show;
    if (show) gameOverLost_ = false;  // made anew
    if (GfxWindowVisible(gameOverWindow_) != show)
      Fail(std::string("the game-over window did not ") + (show ? "show" : "hide"));
  }

  void CloseTheGameOverWindow() {
    if (gameOverLost_) return;  // no window, no close box
    Log(std::to_string(++number_) + " close game-over");
    test_desktop::CloseBox(gameOverWindow_);
    queue_.push_back({false, 0, 0, number_});
  }

  // Another program destroys the game-over window: it counts as its close box, and the next
  // show makes it anew.
  void DestroyTheGameOverWindow() {
    if (gameOverLost_) return;
    Log(std::to_string(++number_) + " destroy game-over");
    if (!test_desktop::DestroyByOthers(gameOverWindow_)) Fail("the game-over window was not there");
    gameOverLost_ = true;
    queue_.push_back({false, 0, 0, number_});
  }

  // -- the checks ------------------------------------------------------------------------------

  void DispatchAndCheck() {
    Log("dispatch");
    while (GfxPendingMessages() > 0) {
      DispatchQueuedMessages(1);
      CheckAfterMessage();
    }
    // Everything still waiting in our queue was handled without a move.
    while (!queue_.empty())
      TakeQueuedWithoutMove();
    if (GfxWindowVisible(gameOverWindow_) != gameOverShown_) {
      Fail(std::string("the game-over window is ") + (gameOverShown_ ? "hidden" : "shown"));
    }
    if (LabelText() != reference::ResultText(outcome_)) {
      Fail("the game-over label says \"" + LabelText() + "\" with the game " +
           OutcomeName(outcome_));
    }
  }

  // A press that waited: it moves only on an empty square of a running game.
  bool WouldMove(const Queued& q) const {
    if (ended_ || q.outside) return false;
    const int32_t cell = reference::CellAtPixel(q.x, q.y);
    return cell >= 0 && expected_.at(static_cast<size_t>(cell)) == reference::kEmpty;
  }

  void TakeQueuedWithoutMove() {
    const Queued q = queue_.front();
    queue_.pop_front();
    if (!q.press) {
      gameOverShown_ = false;
      return;
    }
    if (WouldMove(q)) {
      Fail("press " + std::to_string(q.number) + " on the empty square " +
           std::to_string(reference::CellAtPixel(q.x, q.y)) + " made no move");
    }
  }

  void CheckBoardShape(const Position& now) {
    if (board.Size() != 100) Fail("the board has " + std::to_string(board.Size()) + " cells");
    int32_t black = 0, white = 0;
    for (int32_t i = 0; i < 100; ++i) {
      const int16_t cell = now[static_cast<size_t>(i)];
      const bool ring = i / 10 == 0 || i / 10 == 9 || i % 10 == 0 || i % 10 == 9;
      if (ring && cell != reference::kBorder) Fail("border cell " + std::to_string(i) + " changed");
      if (!ring && cell != reference::kEmpty && cell != reference::kBlack &&
          cell != reference::kWhite) {
        Fail("square " + std::to_string(i) + " holds " + std::to_string(cell));
      }
      black += cell == reference::kBlack;
      white += cell == reference::kWhite;
    }
    const bool endedAfterPerson =
        gameEnded == 1 && (outcome_ == Outcome::kBlackWins || outcome_ == Outcome::kDraw);
    if (!(white == black || (white == black - 1 && endedAfterPerson))) {
      Fail(std::to_string(black) + " black and " + std::to_string(white) + " white stones");
    }
    if (gameEnded != 0 && gameEnded != 1) Fail("gameEnded is " + std::to_string(gameEnded));
    if (ended_ && gameEnded != 1) Fail("the ended game started again");
  }

  void CheckAfterMessage() {
    const Position now = BoardNow();
    if (now == expected_) {
      if (!ended_ && gameEnded != 0) Fail("the game ended without a move");
      CheckBoardShape(now);
      return;
    }
    if (ended_) Fail("the board changed after the end of the game");

    // A move: the first waiting press that lands on an empty square made it.
    while (!queue_.empty() && !(queue_.front().press && WouldMove(queue_.front())))
      TakeQueuedWithoutMove();
    if (queue_.empty()) Fail("the board changed without a press");
    const Queued press = queue_.front();
    queue_.pop_front();
    const int32_t cell = reference::CellAtPixel(press.x, press.y);
    const reference::Turn turn = reference::PersonMoves(expected_, cell);
    if (turn.outcome == Outcome::kPlaying && turn.white == 0) Fail("the reference has no answer");
    if (now != turn.after) {
      std::string what = "press " + std::to_string(press.number) + " on " + std::to_string(cell) +
                         ": expected white on " + std::to_string(turn.white) + ", found";
      for (int32_t i = 0; i < 100; ++i) {
        if (now[static_cast<size_t>(i)] != expected_[static_cast<size_t>(i)]) {
          // Appended piece by piece: GCC 12 at -O3 reports a false overlap in
          // operator+(const char*, string&&), which inserts at the front.
          what += ' ';
          what += std::to_string(i) + "=" + std::to_string(now[static_cast<size_t>(i)]);
        }
      }
      Fail(what);
    }
    expected_ = turn.after;
    outcome_ = turn.outcome;
    ++moves_;
    Log("  move " + std::to_string(moves_) + ": black " + std::to_string(cell) + ", white " +
        std::to_string(turn.white) + ", " + OutcomeName(outcome_));
    if (outcome_ != Outcome::kPlaying) {
      ended_ = true;
      gameOverShown_ = true;
      gameOverLost_ = false;  // shown, so made anew
      if (gameEnded != 1) Fail("the game did not end: " + OutcomeName(outcome_));
      if (!GfxWindowVisible(gameOverWindow_)) Fail("the game-over window was not shown");
    } else if (gameEnded != 0) {
      Fail("the game ended early");
    }
    CheckBoardShape(now);
  }

  [[noreturn]] void CloseTheBoardWindow() {
    // Behind, among and before a few more presses: nothing after the close box is handled.
    const int32_t before = static_cast<int32_t>(Below(4));
    for (int32_t i = 0; i < before; ++i)
      PressAnywhere();
    Log(std::to_string(++number_) + " close board");
    if (const char* directory = std::getenv("TAVORIN_HOSTILE_LOG")) {
      WriteLog(std::string(directory) + "/hostile_seed_" + std::to_string(seed_) + ".log",
               OutcomeName(outcome_) + " after " + std::to_string(moves_) + " moves");
    }
    // Now and then another program destroys the board window instead, which ends it alike.
    const bool destroy = OneIn(4);
    std::fprintf(stderr, "closing the board window after %d events and %d moves (%s), %s\n",
                 number_, moves_, OutcomeName(outcome_).c_str(),
                 destroy ? "destroyed by another program" : "by its close box");
    std::fflush(stderr);
    if (destroy) {
      if (!test_desktop::DestroyByOthers(boardWindow_)) Fail("the board window is already gone");
    } else {
      test_desktop::CloseBox(boardWindow_);
    }
    for (int32_t i = 0; i < 3; ++i)
      PressAnywhere();
    while (GfxPendingMessages() > 0) {
      DispatchQueuedMessages(1);
      CheckAfterMessage();
    }
    Fail(destroy ? "the board window's destruction did not end the program"
                 : "the board window's close box did not end the program");
  }

  const uint64_t seed_;
  const int32_t events_;
  std::mt19937_64 random_;
  std::vector<std::string> log_;
  int32_t number_ = 0;
  int32_t boardWindow_ = 0;
  int32_t gameOverWindow_ = 0;
  Position expected_{};
  Outcome outcome_ = Outcome::kPlaying;
  bool ended_ = false;
  bool gameOverShown_ = false;
  bool gameOverLost_ = false;  // destroyed by another program and not shown since
  int32_t moves_ = 0;
  std::deque<Queued> queue_;
  int32_t lastX_ = 275;
  int32_t lastY_ = 228;
};

// The mix of a run: while the game goes on, most presses go where the computer would play.
const std::vector<HostileRun::Kind> HostileRun::kKinds = {
    {360, &HostileRun::PressWhereTheComputerWouldPlay},
    {90, &HostileRun::PressAnywhere},
    {150, &HostileRun::PressAgain},
    {50, &HostileRun::PressOutsideTheClientArea},
    {50, &HostileRun::PressOnTheGameOverWindow},
    {60, &HostileRun::UncoverTheBoard},
    {20, &HostileRun::UncoverTheGameOverWindow},
    {10, &HostileRun::ResizeTheBoard},
    {5, &HostileRun::ResizeTheGameOverWindow},
    {60, &HostileRun::ShowOrHideTheGameOverWindow},
    {195, &HostileRun::CloseTheGameOverWindow},
    {10, &HostileRun::DestroyTheGameOverWindow},
};

// A storm: nothing but exposes and resizes of both windows.
const std::vector<HostileRun::Kind> HostileRun::kStormKinds = {
    {1, &HostileRun::ResizeTheBoard},
    {1, &HostileRun::ResizeTheGameOverWindow},
    {1, &HostileRun::UncoverTheGameOverWindow},
    {3, &HostileRun::UncoverTheBoard},
};

std::string SeedName(const testing::TestParamInfo<uint64_t>& info) {
  return "Seed" + std::to_string(info.param);
}

// ---------------------------------------------------------------------------------------------

class HostileEvents : public testing::TestWithParam<uint64_t> {};

TEST_P(HostileEvents, LongRunEndsWithTheCloseBox) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const uint64_t seed = GetParam();
  const int32_t events = EventsFromEnvironment();
  EXPECT_EXIT(HostileRun(seed, events).Run(0), testing::ExitedWithCode(0),
              "closing the board window after");
}

INSTANTIATE_TEST_SUITE_P(Seeds, HostileEvents, testing::ValuesIn(SeedsFromEnvironment()), SeedName);

// The close box in the middle of a game, after a random number of moves, among queued presses.
class HostileCloseBox : public testing::TestWithParam<uint64_t> {};

TEST_P(HostileCloseBox, EndsTheProgramDuringTheGame) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const uint64_t seed = GetParam();
  // No game can end within four moves.
  const int32_t moves = 1 + static_cast<int32_t>(seed % 4);
  EXPECT_EXIT(HostileRun(seed, kDefaultRun.events).Run(moves), testing::ExitedWithCode(0),
              "closing the board window after .+ events and .+ moves \\(playing\\)");
}

INSTANTIATE_TEST_SUITE_P(Seeds, HostileCloseBox, testing::Values(101, 102, 103, 104), SeedName);

// ---------------------------------------------------------------------------------------------
// No resize makes a window larger than the platform keeps pixels for: SDL would give it a
// window surface of the full size, and 2 x 2^31 pixels are 16 GiB, filled on the next repaint.

int32_t NoMessages(Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot&) {
  return 0;
}

TEST(HostileWindowSizes, ResizesBeyondTheLargestWindowAreClamped) {
  StartPlatformOnce();
  int32_t window = 0;
  ASSERT_EQ(OpenWindow(window, kWindowDefault, 0, 0, 40, 30, NoMessages, ""), 0);
  ASSERT_EQ(GfxDisplayWindow(window), 0);
  ASSERT_TRUE(test_desktop::Facts(window).exists);
  for (auto [w, h] : {std::pair{2, INT32_MAX}, {INT32_MAX, 2}, {100000, 3}, {16385, 16385}}) {
    test_desktop::Resize(window, w, h);
    const test_desktop::WindowFacts facts = test_desktop::Facts(window);
    if (facts.width > 16384 || facts.height > 16384) {
      test_desktop::Resize(window, 40, 30);  // before anything is presented at that size
      ADD_FAILURE() << w << " x " << h << " made a window of " << facts.width << " x "
                    << facts.height;
    }
    test_desktop::Resize(window, 40, 30);
    while (GfxPendingMessages() > 0)
      DispatchQueuedMessages(1);
  }
}

// ---------------------------------------------------------------------------------------------
// The reference rules themselves, held to the worked examples of the rules that the game's own
// rules are held to (game_rules_test): the runs above trust them as their judge.

Position With(const Stones& stones) {
  Position position = reference::EmptyBoard();
  for (int32_t c : stones.black)
    position.at(static_cast<size_t>(c)) = reference::kBlack;
  for (int32_t c : stones.white)
    position.at(static_cast<size_t>(c)) = reference::kWhite;
  return position;
}

TEST(ReferenceRules, FiveOfTheWorkedExamples) {
  for (const FiveCase& test : FiveCases()) {
    SCOPED_TRACE(test.name);
    Cells own = test.own;
    own.push_back(test.placed);
    Position position = With(test.black ? Stones{own, test.other} : Stones{test.other, own});
    const int16_t colour = test.black ? reference::kBlack : reference::kWhite;
    EXPECT_EQ(reference::CompletesFive(position, test.placed, colour), test.reports > 0);
    // The square counts as the colour whatever it holds.
    position.at(static_cast<size_t>(test.placed)) = reference::kEmpty;
    EXPECT_EQ(reference::CompletesFive(position, test.placed, colour), test.reports > 0);
  }
}

TEST(ReferenceRules, ScoresAndAnswersOfTheWorkedExamples) {
  for (const ScoreCase& test : ScoreCases()) {
    SCOPED_TRACE(test.name);
    const Position position = With(test.position);
    for (auto [square, score] : test.scores)
      EXPECT_EQ(reference::Score(position, square), score) << "square " << square;
    if (test.answer != 0) {
      EXPECT_EQ(reference::Answer(position), test.answer);
    }
  }
}

TEST(ReferenceRules, RoomForFiveOfTheWorkedExamples) {
  for (const NoFiveCase& test : NoFiveCases()) {
    SCOPED_TRACE(test.name);
    const Position position = With(test.position);
    EXPECT_EQ(!reference::CanStillMakeFive(position, reference::kWhite), test.whiteBlocked == 1);
    EXPECT_EQ(!reference::CanStillMakeFive(position, reference::kBlack), test.blackBlocked == 1);
  }
  // Black on the last square with room for five ends the game undecided, without an answer.
  const reference::Turn turn =
      reference::PersonMoves(With(FullBoardWith({}, {11, 21, 31, 41}, {51})), 51);
  EXPECT_EQ(turn.outcome, Outcome::kDraw);
  EXPECT_EQ(turn.white, 0);
}

TEST(ReferenceRules, PixelsToCells) {
  EXPECT_EQ(reference::CellAtPixel(0, 456), 11);
  EXPECT_EQ(reference::CellAtPixel(0, 0), 19);
  EXPECT_EQ(reference::CellAtPixel(550, 456), 91);
  EXPECT_EQ(reference::CellAtPixel(549, 1), 88);
  EXPECT_EQ(reference::CellAtPixel(551, 100), -1);
  EXPECT_EQ(reference::CellAtPixel(-1, 100), -1);
  EXPECT_EQ(reference::CellAtPixel(100, 457), -1);
  EXPECT_EQ(reference::CellAtPixel(240, 200), 45);  // (449.1, 549.1)
}

}  // namespace
