// The rules restated as directly as possible: every question walks the lines afresh, with no
// state and no shortcuts, so that it is easy to read against the rules and hard to get wrong
// in the same way as a faster implementation.
#include "tests/support/reference_rules.h"

namespace reference {

namespace {

// Up and down, across, the step-9 diagonal, the step-11 diagonal; each walked + then -.
constexpr int32_t kSteps[] = {1, 10, 9, 11};

bool IsCentre(int32_t cell) {
  return cell == 44 || cell == 45 || cell == 54 || cell == 55;
}

// What one colour has on one line through an empty square.
struct Line {
  int32_t room = 1;   // the square and every square of this colour or empty beyond it
  int32_t run = 1;    // the square and the stones of this colour touching it
  bool open = false;  // a run of two or more with an empty square past both of its ends
};

Line LookAlong(const Position& position, int32_t cell, int32_t step, int16_t colour) {
  Line line;
  int32_t pastEnd[2] = {0, 0};
  for (int32_t side = 0; side < 2; ++side) {
    const int32_t s = side == 0 ? step : -step;
    for (int32_t p = cell + s; position.at(p) == colour || position.at(p) == kEmpty; p += s)
      ++line.room;
    int32_t p = cell + s;
    while (position.at(p) == colour) {
      ++line.run;
      p += s;
    }
    pastEnd[side] = p;
  }
  line.open =
      line.run >= 2 && position.at(pastEnd[0]) == kEmpty && position.at(pastEnd[1]) == kEmpty;
  return line;
}

// Points for a run of two to four: the plain weight and the extra when open at both ends.
int64_t RunPoints(int32_t run, bool open, int16_t colour) {
  const bool white = colour == kWhite;
  switch (run) {
    case 1:
      return white ? 1 : 0;
    case 2:
      return 2 + (open ? 4 : 0);
    case 3:
      return 100 + (open ? (white ? 400 : 300) : 0);
    case 4:
      return 10000 + (open ? (white ? 40000 : 30000) : 0);
    default:
      return 0;
  }
}

}  // namespace

Position EmptyBoard() {
  Position position{};
  for (int32_t i = 0; i < 100; ++i) {
    const int32_t column = i / 10;
    const int32_t row = i % 10;
    const bool ring = column == 0 || column == 9 || row == 0 || row == 9;
    position[static_cast<size_t>(i)] = ring ? kBorder : kEmpty;
  }
  return position;
}

int32_t CellAtPixel(int32_t px, int32_t py) {
  if (px < 0 || px > 550 || py < 0 || py > 456) return -1;
  const int64_t floorX = (55000 + 800 * int64_t{px}) / 550;      // floor(100 + 800 px / 550)
  const int64_t floorY = 900 - (800 * int64_t{py} + 455) / 456;  // floor(900 - 800 py / 456)
  return static_cast<int32_t>(10 * (floorX / 100) + floorY / 100);
}

bool CompletesFive(const Position& position, int32_t cell, int16_t colour) {
  for (int32_t step : kSteps) {
    int32_t count = 1;
    for (int32_t p = cell + step; position.at(p) == colour; p += step)
      ++count;
    for (int32_t p = cell - step; position.at(p) == colour; p -= step)
      ++count;
    if (count >= 5) return true;
  }
  return false;
}

bool CanStillMakeFive(const Position& position, int16_t colour) {
  for (int32_t cell = 11; cell <= 88; ++cell) {
    if (position.at(cell) != kEmpty) continue;
    for (int32_t step : kSteps) {
      if (LookAlong(position, cell, step, colour).room >= 5) return true;
    }
  }
  return false;
}

int64_t Score(const Position& position, int32_t cell) {
  int64_t score = 0;
  for (int32_t step : kSteps) {
    for (int16_t colour : {kWhite, kBlack}) {
      const Line line = LookAlong(position, cell, step, colour);
      if (line.room < 5) continue;
      if (line.run >= 5) {
        // The computer's own five outweighs everything found before it on this square.
        score = colour == kWhite ? 1000000 : score + 500000;
        continue;
      }
      score += RunPoints(line.run, line.open, colour);
    }
  }
  if (IsCentre(cell)) score += 100;
  return score;
}

int32_t Answer(const Position& position) {
  int64_t best = 0;
  int32_t answer = 0;
  for (int32_t cell = 11; cell <= 88; ++cell) {
    if (position.at(cell) != kEmpty) continue;
    const int64_t score = Score(position, cell);
    if (score > best) {
      best = score;
      answer = cell;
    }
  }
  return answer;
}

Turn PersonMoves(const Position& position, int32_t cell) {
  Turn turn;
  turn.after = position;
  turn.after.at(cell) = kBlack;
  const auto neitherCanFive = [&turn] {
    return !CanStillMakeFive(turn.after, kWhite) && !CanStillMakeFive(turn.after, kBlack);
  };
  if (CompletesFive(turn.after, cell, kBlack)) {
    turn.outcome = Outcome::kBlackWins;
    return turn;
  }
  if (neitherCanFive()) {
    turn.outcome = Outcome::kDraw;
    return turn;
  }
  turn.white = Answer(turn.after);
  if (turn.white == 0) return turn;  // cannot happen while five is still possible
  turn.after.at(turn.white) = kWhite;
  if (CompletesFive(turn.after, turn.white, kWhite)) {
    turn.outcome = Outcome::kWhiteWins;
  } else if (neitherCanFive()) {
    turn.outcome = Outcome::kDraw;
  }
  return turn;
}

std::string ResultText(Outcome outcome) {
  switch (outcome) {
    case Outcome::kBlackWins:
      return "Black wins with Five-in-a-row.";
    case Outcome::kDraw:
      return "";
    case Outcome::kPlaying:
    case Outcome::kWhiteWins:
      break;
  }
  return "White wins with Five-in-a-row.";
}

}  // namespace reference
