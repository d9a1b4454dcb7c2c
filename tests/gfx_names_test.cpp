// The name registries of the graphics library: messages, cursors, icons and grid types.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gfx/gfx.h"
#include "platform/gfx/message_list.h"
#include "tests/support/child_checks.h"
#include "tests/support/platform_fixture.h"

namespace {

// Works on a copy, so the name handed in keeps its own case for Message, whose look-up is exact.
std::string Lower(std::string_view s) {
  std::string lower(s);
  std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
  return lower;
}

// A failed look-up is recorded here but does not stop the calling test, which goes on with the
// number the call left behind. The start value -7 is no message number, so an untouched result
// would stand out.
int32_t Message(std::string_view name) {
  int32_t number = -7;
  EXPECT_EQ(GfxMessageNameToNumber(name, number), 0) << name;
  return number;
}

// The registries outlive a single test, and names added by one test stay known to the next. Fixed
// expectations such as cursor 15 for "hand" therefore hold only while nothing earlier in the
// process has added a cursor.
class GfxNames : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartPlatformOnce(); }
};

TEST_F(GfxNames, StartNamesAreNumberedInCaseFreeAlphabeticalOrder) {
  int32_t last = 0;
  ASSERT_EQ(GfxMessageNameToNumber("LastMessage", last), 0);
  // A lower bound, since names registered later in the same process raise the last number.
  EXPECT_GE(last, 317);
  std::vector<std::pair<std::string, int32_t>> byNumber;
  for (std::string_view name : gfx::StartMessageNames())
    byNumber.push_back({Lower(name), Message(name)});
  std::sort(byNumber.begin(), byNumber.end(),
            [](const auto& a, const auto& b) { return a.second < b.second; });
  // After the sort by number, position i must hold number i + 1, which rules out gaps and
  // duplicates. The strict comparison of lowered names also rules out two start names that differ
  // in case alone.
  for (size_t i = 0; i < byNumber.size(); ++i) {
    EXPECT_EQ(byNumber[i].second, static_cast<int32_t>(i) + 1);
    if (i > 0) {
      EXPECT_LT(byNumber[i - 1].first, byNumber[i].first);
    }
  }
  // Not list positions of the game's registration list: that list keeps "SetValues" before
  // "SetValueArray" and "WindowHide" before "WindowHidden".
  EXPECT_LT(Message("SetValueArray"), Message("SetValues"));
  // Both lowered names begin with "windowhid"; then "d" sorts before "e", so the longer name takes
  // the smaller number.
  EXPECT_LT(Message("WindowHidden"), Message("WindowHide"));
  // Message looks names up and never defines them, so these must already be registered when the
  // test asks.
  for (const char* extra : {"GetTextFlag", "HalfPageDown", "HalfPageUp", "PageDown", "PageUp",
                            "SetTextFlag", "Blowback", "WindowSystemMessage"})
    EXPECT_GT(Message(extra), 0) << extra;
}

TEST_F(GfxNames, DefineMessageNameHandsBackKnownNumbersAndRegistersNewOnes) {
  int32_t mouseDown = 0, again = 0, windowMouseDown = 0;
  EXPECT_EQ(DefineMessageName("MouseDown", mouseDown), 0);
  EXPECT_EQ(DefineMessageName("MouseDown", again), 0);
  EXPECT_EQ(again, mouseDown);
  EXPECT_EQ(mouseDown, Message("MouseDown"));
  // A name that ends in a known name is still a name of its own and gets a different number.
  EXPECT_EQ(DefineMessageName("WindowMouseDown", windowMouseDown), 0);
  EXPECT_NE(windowMouseDown, mouseDown);

  // The last number has to be read before the first new name is defined, because the checks below
  // count on from it.
  int32_t lastBefore = 0, lastAfter = 0, lastAgain = 0, fresh = 0, freshCase = 0;
  EXPECT_EQ(DefineMessageName("LastMessage", lastBefore), 0);
  EXPECT_EQ(DefineMessageName("LastMessage", lastAgain), 0);
  EXPECT_EQ(lastAgain, lastBefore) << "LastMessage registers nothing";
  EXPECT_EQ(DefineMessageName("TestOnlyMessage", fresh), 0);
  // New names go on at the end: if the last number were 400, "TestOnlyMessage" would get 401 and
  // its lower-case twin 402.
  EXPECT_EQ(fresh, lastBefore + 1);
  // Names compare exactly: another case is another name.
  EXPECT_EQ(DefineMessageName("testonlymessage", freshCase), 0);
  EXPECT_EQ(freshCase, fresh + 1);
  EXPECT_EQ(GfxMessageNameToNumber("LastMessage", lastAfter), 0);
  // "LastMessage" follows the registry as it grows; after two new names it gives the number of the
  // second one.
  EXPECT_EQ(lastAfter, freshCase);
  EXPECT_EQ(Message("TestOnlyMessage"), fresh);
}

TEST_F(GfxNames, FailuresLeaveZero) {
  // The result is set to 55 before the failing calls, so finding 0 proves that the call wrote it
  // and did not just leave it alone.
  int32_t number = 55;
  EXPECT_EQ(DefineMessageName("", number), -1);
  EXPECT_EQ(number, 0);
  EXPECT_EQ(GfxErrorNumber(), kGfxErrorBadName);
  int32_t last = 0;
  GfxMessageNameToNumber("LastMessage", last);
  number = 55;
  EXPECT_EQ(GfxMessageNameToNumber("NoSuchMessageAnywhere", number), -1);
  EXPECT_EQ(number, 0);
  EXPECT_EQ(GfxErrorNumber(), kGfxErrorBadName);
  number = 55;
  // The start names are ordered without regard to case, but a look-up does not fold case.
  EXPECT_EQ(GfxMessageNameToNumber("windowclose", number), -1) << "look-up is exact";
  EXPECT_EQ(number, 0);
  int32_t lastAfter = 0;
  GfxMessageNameToNumber("LastMessage", lastAfter);
  EXPECT_EQ(lastAfter, last) << "a look-up registers nothing";
  // The three functions share one signature, so one loop can check that each refuses an empty name
  // and clears its result.
  for (auto* add : {AddCursorByName, AddIconByName, DefineGridType}) {
    number = 55;
    EXPECT_EQ(add("", number), -1);
    EXPECT_EQ(number, 0);
  }
}

TEST_F(GfxNames, CursorsIgnoreCaseAndDefaultIsTheArrow) {
  struct Case {
    const char* name;
    int32_t number;
  };
  // "arrow" and "default" are two names for number 0. The start cursors take 0 to 14, and several
  // are asked for in another case to show that case does not matter.
  const Case known[] = {{"arrow", 0},   {"default", 0},    {"DEFAULT", 0},   {"Arrow", 0},
                        {"n", 1},       {"s", 2},          {"e", 3},         {"w", 4},
                        {"NS", 5},      {"ns", 5},         {"ew", 6},        {"nwse", 7},
                        {"nesw", 8},    {"all", 9},        {"plus", 10},     {"wait", 11},
                        {"insert", 12}, {"crosshair", 13}, {"HourGlass", 14}};
  for (const Case& c : known) {
    // Starts at -1 because 0 is a real cursor number here and would hide a call that wrote
    // nothing.
    int32_t number = -1;
    EXPECT_EQ(AddCursorByName(c.name, number), 0);
    EXPECT_EQ(number, c.number) << c.name;
  }
  // "hand" and "help" are not among the start cursors, so they are added as 15 and 16, while
  // "HAND" finds the entry just made.
  int32_t hand = 0, help = 0, handAgain = 0;
  EXPECT_EQ(AddCursorByName("hand", hand), 0);
  EXPECT_EQ(AddCursorByName("help", help), 0);
  EXPECT_EQ(AddCursorByName("HAND", handAgain), 0);
  EXPECT_EQ(hand, 15) << "the next free number";
  EXPECT_EQ(help, 16);
  EXPECT_EQ(handAgain, hand);

  int32_t previous = -1;
  // Selecting "help" first gives the next call a known previous cursor to hand back.
  EXPECT_EQ(SelectCurrentCursor(help, previous), 0);
  EXPECT_EQ(SelectCurrentCursor(0, previous), 0);
  EXPECT_EQ(previous, help);
  // Numbers 0 to 16 exist after the two additions above, so 17 is the first one past the end.
  for (int32_t bad : {-1, 17, 1000000}) {
    EXPECT_EQ(SelectCurrentCursor(bad, previous), -1) << bad;
    EXPECT_EQ(GfxErrorNumber(), kGfxErrorBadCursor);
  }
  // The last good selection was 0; getting it back as the previous cursor shows that none of the
  // three bad numbers took effect.
  EXPECT_EQ(SelectCurrentCursor(0, previous), 0);
  EXPECT_EQ(previous, 0) << "a failed selection changes nothing";
}

TEST_F(GfxNames, IconsAndGridTypesHandBackExistingNumbers) {
  const char* icons[] = {"hand", "asterisk", "question", "exclamation", "application", "window"};
  // The position in the list is the expected number, so the order of the names above matters.
  for (int32_t i = 0; i < 6; ++i) {
    int32_t number = -1, upper = -1;
    EXPECT_EQ(AddIconByName(icons[i], number), 0);
    std::string upperName(icons[i]);
    std::transform(upperName.begin(), upperName.end(), upperName.begin(), ::toupper);
    EXPECT_EQ(AddIconByName(upperName, upper), 0);
    EXPECT_EQ(number, i);
    EXPECT_EQ(upper, i);
  }
  int32_t upperHand = -1, newIcon = -1;
  EXPECT_EQ(AddIconByName("HAND", upperHand), 0);
  EXPECT_EQ(upperHand, 0);
  EXPECT_EQ(AddIconByName("shield", newIcon), 0);
  // The six start icons use 0 to 5, which leaves 6 for the first new one.
  EXPECT_EQ(newIcon, 6);

  int32_t coordinate = -1, image = -1, board = -1, boardAgain = -1, other = -1;
  EXPECT_EQ(DefineGridType("Coordinate", coordinate), 0);
  EXPECT_EQ(DefineGridType("Image", image), 0);
  EXPECT_EQ(coordinate, kGridTypeCoordinate);
  EXPECT_EQ(image, kGridTypeImage);
  EXPECT_EQ(DefineGridType("GraphicsBoard", board), 0);
  EXPECT_EQ(DefineGridType("GraphicsBoard", boardAgain), 0);
  EXPECT_EQ(DefineGridType("TestOnlyType", other), 0);
  // Only a lower bound for the board type, since other code in the process may have defined types
  // before. The next new name must still get the very next number.
  EXPECT_GE(board, 2);
  EXPECT_EQ(boardAgain, board);
  EXPECT_EQ(other, board + 1);
}

// Before the library starts every registry fails and leaves 0.
void EveryRegistryFailsBeforeStart() {
  // Each result starts at 5, so the 0 found after a call was written by the failing call.
  int32_t m = 5, c = 5, i = 5, g = 5;
  EXPECT_EQ(DefineMessageName("MouseDown", m), -1);
  EXPECT_EQ(m, 0);
  EXPECT_EQ(GfxErrorNumber(), kGfxErrorNotStarted);
  m = 5;
  EXPECT_EQ(GfxMessageNameToNumber("LastMessage", m), -1);
  EXPECT_EQ(m, 0);
  EXPECT_EQ(AddCursorByName("arrow", c), -1);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(AddIconByName("hand", i), -1);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(DefineGridType("Image", g), -1);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(DispatchQueuedMessages(1), -1);
}

// In a process of its own, where nothing has started the platform.
TEST(GfxNamesBeforeStart, EveryRegistryFails) {
  // The threadsafe style runs the test binary again for the child instead of just forking, so a
  // platform started by earlier tests in this process is not carried over.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Exit code 0 is what passes; the empty pattern accepts whatever the child writes to its error
  // output.
  EXPECT_EXIT(RunInChild(EveryRegistryFailsBeforeStart), testing::ExitedWithCode(0), "");
}

}  // namespace
