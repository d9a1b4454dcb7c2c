// Message routing in the GUI library: the standard processing of a message for a grid type,
// sending to a grid, and a grid's report through its callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/gfx.h"
#include "platform/gui/gui.h"
#include "tests/support/default_grid_type.h"
#include "tests/support/platform_fixture.h"
#include "tests/support/platform_lookups.h"

namespace {

// What one call of a probe function received.
struct Received {
  // The numbers of all eight slots are kept, but text only for r1, the slot in which these tests
  // send and receive text. The defaulted comparison covers every field, so one expected value
  // checks a whole call.
  int32_t grid = 0;
  int32_t message = 0;
  int32_t v0 = 0, v1 = 0, v2 = 0, v3 = 0, r0 = 0, r1 = 0;
  std::string text;
  bool operator==(const Received&) const = default;
};

Received Record(const Slot& grid, const Slot& message, const Slot& v0, const Slot& v1,
                const Slot& v2, const Slot& v3, const Slot& r0, const Slot& r1) {
  // The slots are references that later steps write to, so their values are copied out at once.
  return {grid.number, message.number, v0.number, v1.number, v2.number,
          v3.number,   r0.number,      r1.number, r1.text};
}

std::vector<Received> gridCalls;  // every call of ProbeGrid
std::vector<Received> callbacks;  // every call of ProbeCallback
int32_t probeType = 0;
int32_t answerMessage = 0;  // a message the probe answers itself, in every slot it can

// A grid function in the usual shape: the standard processing first, then its own answer.
int32_t ProbeGrid(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                  Slot& r1) {
  // Recording comes before the processing, which may change the slots or call this function again
  // for a kid. A parent is therefore listed ahead of the kids it passes a message to.
  gridCalls.push_back(Record(grid, message, v0, v1, v2, v3, r0, r1));
  // A nonzero result means either that a kid has taken the message or that it was refused. In both
  // cases the grid's own step must not run, or it would overwrite the kid's answer.
  if (GuiProcessMessage(grid, message, v0, v1, v2, v3, r0, r1, probeType) != 0) return 0;
  if (message.number == answerMessage) {
    // The values differ from slot to slot, and v0 and r1 contain the grid number, so a test can
    // tell which grid answered and whether slots were mixed up. The 500 in r0 must not reach a
    // caller that addressed a kid.
    v0 = 100 + grid.number;
    v1 = 200;
    v2 = 300;
    v3 = 400;
    r0 = 500;
    r1 = "answered by " + std::to_string(grid.number);
  }
  return 0;
}

int32_t ProbeCallback(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                      Slot& r1) {
  callbacks.push_back(Record(grid, message, v0, v1, v2, v3, r0, r1));
  return 0;
}

class GuiRouting : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    StartPlatformOnce();
    // The message name and the grid type have to exist before the first grid is made, because
    // ProbeGrid compares with answerMessage and passes probeType on.
    ASSERT_EQ(DefineMessageName("GuiRoutingTestAnswer", answerMessage), 0);
    ASSERT_EQ(RegisterDefaultGridType(probeType, "GuiRoutingProbe", ProbeGrid), 0);
    ASSERT_EQ(OpenWindow(window, 0, 50, 50, 200, 100, GuiWindow, ""), 0);
  }

  void SetUp() override {
    // Each test gets a fresh parent in the shared window, without callbacks or names from earlier
    // tests. The order of creation fixes the kid numbers: kid1 is 1 and kid2 is 2.
    parent = NewGrid(10, 20, 150, 60, 0);
    kid1 = NewGrid(1, 2, 30, 20, parent);
    kid2 = NewGrid(40, 2, 30, 20, parent);
    // The lists are cleared last so that calls made while the grids were created do not count in
    // the test.
    gridCalls.clear();
    callbacks.clear();
  }

  static int32_t NewGrid(int32_t x, int32_t y, int32_t width, int32_t height, int32_t above) {
    Slot grid, sx = x, sy = y, sw = width, sh = height;
    EXPECT_EQ(GuiCreateGrid(grid, probeType, sx, sy, sw, sh, window, above, ProbeGrid), 0);
    EXPECT_NE(grid.number, 0);
    return grid.number;
  }

  static inline int32_t window = 0;
  int32_t parent = 0, kid1 = 0, kid2 = 0;
};

TEST_F(GuiRouting, ProcessMessageRefusesBadNumbersWithOneLine) {
  int32_t otherType = 0;
  MessageFuncArray func;
  MessageSubArray sub;
  // This type has empty tables and exists only to provide a valid type number that the parent grid
  // does not have.
  ASSERT_EQ(GuiRegisterGridType(otherType, "GuiRoutingOther", ProbeGrid, func, sub), 0);
  struct Case {
    const char* what;
    int32_t grid;
    int32_t message;
    int32_t type;
    bool refused;
    std::string line;
  };
  const int32_t setGridName = Msg("SetGridName");
  // The accepted rows show the order of the checks: "Create" passes before the grid number is
  // looked at, since its grid does not exist yet, and "CreateWindow" passes although the grid has
  // another type. Grid 0 with message 0 is a silent no-op, while message 0 for a real grid is an
  // error.
  const Case cases[] = {
      {"Create with no grid", 0, Msg("Create"), probeType, false, ""},
      {"Create with a bad grid", 999999, Msg("Create"), probeType, false, ""},
      {"CreateWindow for another type", parent, Msg("CreateWindow"), otherType, false, ""},
      {"grid 0 and message 0", 0, 0, probeType, false, ""},
      {"message 0", parent, 0, probeType, true, "bad message number 0"},
      {"negative message", parent, -3, probeType, true, "bad message number -3"},
      {"grid 0", 0, setGridName, probeType, true, "bad grid number 0"},
      {"negative grid", -1, setGridName, probeType, true, "bad grid number -1"},
      {"grid out of range", 999999, setGridName, probeType, true, "bad grid number 999999"},
      {"grid of another type", parent, setGridName, otherType, true,
       "grid " + std::to_string(parent) + " is not of grid type " + std::to_string(otherType)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With r0 = 1 each message also names an existing kid of parent, so one that slipped past a
    // check could be passed on and would show up in gridCalls.
    Slot grid = c.grid, message = c.message, v0, v1, v2, v3, r0 = 1, r1 = "name";
    testing::internal::CaptureStderr();
    int32_t result = GuiProcessMessage(grid, message, v0, v1, v2, v3, r0, r1, c.type);
    std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result != 0, c.refused);
    if (c.refused) {
      EXPECT_EQ(written, "GuiProcessMessage() : error ::: " + c.line + "\n");
    } else {
      EXPECT_EQ(written, "");
    }
    EXPECT_TRUE(gridCalls.empty()) << "a message was passed on";
  }
}

TEST_F(GuiRouting, KidNumberInR0DeliversToThatKidAndTakesItsAnswerBack) {
  // For kid 2 the slots go in as 1, 2, 3, 4, 2, 6. The kid sees the same values except that r0 is
  // 0, and its answers come back in v0 to v3 and r1. The result is the kid number, 2, which tells
  // the parent's grid function to stop.
  for (int32_t kidNumber : {1, 2}) {
    SCOPED_TRACE(kidNumber);
    gridCalls.clear();
    const int32_t kid = kidNumber == 1 ? kid1 : kid2;
    Slot grid = parent, message = answerMessage, v0 = 1, v1 = 2, v2 = 3, v3 = 4, r0 = kidNumber,
         r1 = 6;
    EXPECT_EQ(GuiProcessMessage(grid, message, v0, v1, v2, v3, r0, r1, probeType), kidNumber);
    ASSERT_EQ(gridCalls.size(), 1u);
    // The r0 of 0 matters: with the kid number still in it, the kid would look for a kid of its
    // own.
    EXPECT_EQ(gridCalls[0], (Received{kid, answerMessage, 1, 2, 3, 4, 0, 6, ""}));
    EXPECT_EQ(v0.number, 100 + kid);
    EXPECT_EQ(v1.number, 200);
    EXPECT_EQ(v2.number, 300);
    EXPECT_EQ(v3.number, 400);
    EXPECT_EQ(r1.text, "answered by " + std::to_string(kid));
    // The kid wrote 500 to its r0, but that value stays with the kid.
    EXPECT_EQ(r0.number, kidNumber) << "r0 is the caller's own";
    EXPECT_EQ(grid.number, parent);
  }
}

TEST_F(GuiRouting, ThroughSendMessageTheParentsOwnStepDoesNotRun) {
  // GuiSendMessage calls the grid function of parent first, and the standard processing inside it
  // then delivers to kid 1. That makes two records, where a direct GuiProcessMessage call makes
  // one.
  GuiSendMessage(parent, answerMessage, 0, 0, 0, 0, 1, 0);
  ASSERT_EQ(gridCalls.size(), 2u);
  EXPECT_EQ(gridCalls[0].grid, parent);
  EXPECT_EQ(gridCalls[1].grid, kid1);
  EXPECT_EQ(gridCalls[1].r0, 0);
}

TEST_F(GuiRouting, MissingKidGetsNothing) {
  // Numbers just past the last kid and far past it are treated alike: no line is expected, v0
  // keeps its 1 and the result is 0, the same as for a message that was not passed on. The empty
  // list at the end covers these calls and the one for kid1.
  for (int32_t kidNumber : {3, 1000}) {
    Slot grid = parent, message = answerMessage, v0 = 1, v1, v2, v3, r0 = kidNumber, r1;
    EXPECT_EQ(GuiProcessMessage(grid, message, v0, v1, v2, v3, r0, r1, probeType), 0);
    EXPECT_EQ(v0.number, 1);
  }
  // A kid has no kids of its own.
  Slot grid = kid1, message = answerMessage, v0, v1, v2, v3, r0 = 1, r1;
  EXPECT_EQ(GuiProcessMessage(grid, message, v0, v1, v2, v3, r0, r1, probeType), 0);
  EXPECT_TRUE(gridCalls.empty());
}

TEST_F(GuiRouting, CallbackMessagesKeepTheirKidNumberAndRunForTheGridItself) {
  // SetCallback with r0 = 1 sets the parent's own callback, reporting as kid 1.
  GuiSendMessage(parent, Msg("SetCallback"), parent, Slot(ProbeCallback), -1, -1, 1, 77);
  ASSERT_EQ(gridCalls.size(), 1u) << "SetCallback was passed to a kid";

  // Here r0 = 1 names the stored kid number again, not a grid to ask; kid1 has no callback, so an
  // answer from it could not give these values.
  Slot grid = parent, message = Msg("GetCallback"), v0, v1, v2, v3, r0 = 1, r1;
  EXPECT_EQ(GuiProcessMessage(grid, message, v0, v1, v2, v3, r0, r1, probeType), 0);
  EXPECT_EQ(v0.number, parent);
  EXPECT_EQ(v1.function, ProbeCallback);
  EXPECT_EQ(v2.number, -1);
  EXPECT_EQ(v3.number, -1);
  EXPECT_EQ(r0.number, 1);
  EXPECT_EQ(r1.number, 77);

  // A "Callback" with r0 = 2 is not delivered to kid 2; with no "Callback" entry in the table
  // nothing at all happens.
  gridCalls.clear();
  // The parent still has ProbeCallback stored from above. An empty callbacks list shows that
  // processing a "Callback" message does not by itself pass it on to that function.
  Slot g = parent, callback = Msg("Callback"), a, b, c, d, k = 2, reported = Msg("Redrawn");
  EXPECT_EQ(GuiProcessMessage(g, callback, a, b, c, d, k, reported, probeType), 0);
  EXPECT_TRUE(gridCalls.empty());
  EXPECT_TRUE(callbacks.empty());
}

TEST_F(GuiRouting, OtherwiseTheTypesMessageFunctionRunsOnTheSameSlots) {
  // The same r0, left unset, is used for both messages, so they stay with parent. The first stores
  // the name through the type's table and the second reads it back into a separate slot.
  Slot grid = parent, message = Msg("SetGridName"), v0, v1, v2, v3, r0, r1 = "Parent";
  EXPECT_EQ(GuiProcessMessage(grid, message, v0, v1, v2, v3, r0, r1, probeType), 0);
  Slot ask = Msg("GetGridName"), answer;
  EXPECT_EQ(GuiProcessMessage(grid, ask, v0, v1, v2, v3, r0, answer, probeType), 0);
  EXPECT_EQ(answer.text, "Parent");
  EXPECT_EQ(r1.text, "Parent");
}

TEST_F(GuiRouting, SendMessageToABadGridWritesALine) {
  // The line carries the name of GuiSendMessage, so the number is checked there, before any grid
  // function is looked up.
  for (int32_t grid : {0, -4, 999999}) {
    testing::internal::CaptureStderr();
    EXPECT_NE(GuiSendMessage(grid, answerMessage, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "GuiSendMessage() : error ::: bad grid number " + std::to_string(grid) + "\n");
  }
  EXPECT_TRUE(gridCalls.empty());
}

TEST_F(GuiRouting, SendMessageHandsTheCallerCopies) {
  Slot text = "kept";
  // The probe answers this message by writing "answered by" and its number to r1, but only to the
  // copy it was given. A caller that needs an answer has to call the grid function or
  // GuiProcessMessage with its own slots.
  GuiSendMessage(kid1, answerMessage, 0, 0, 0, 0, 0, text);
  ASSERT_EQ(gridCalls.size(), 1u);
  EXPECT_EQ(gridCalls[0].text, "kept");
  EXPECT_EQ(text.text, "kept");
}

// GuiCallback: which values reach the callback, for the stored record and the kind of report.
TEST_F(GuiRouting, CallbackReplacesValuesStoredOtherThanMinusOne) {
  const int32_t callback = Msg("Callback");
  const int32_t redrawn = Msg("Redrawn");
  struct Case {
    const char* what;
    int32_t storedV2, storedV3, storedKid;
    int32_t message;  // reported, or "Callback" passed on
    Received want;
  };
  // The reporter's values are always v0..v3 = 1, 2, 3, 4, r0 = 5 and r1 = 6.
  const Case cases[] = {
      {"own values", -1, -1, -1, redrawn, {parent, callback, 1, 2, 3, 4, 5, redrawn, ""}},
      {"stored values", 30, 40, 9, redrawn, {parent, callback, 1, 2, 30, 40, 9, redrawn, ""}},
      {"stored kid only", -1, -1, 0, redrawn, {parent, callback, 1, 2, 3, 4, 0, redrawn, ""}},
      {"passed on, own kid", 30, 40, -1, callback, {parent, callback, 1, 2, 3, 4, 5, 6, ""}},
      {"passed on, stored kid", 30, 40, 9, callback, {parent, callback, 1, 2, 3, 4, 9, 6, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    callbacks.clear();
    // Each round stores a new record on the same kid, replacing the last one. The single callback
    // asserted below shows that records do not add up.
    GuiSendMessage(kid1, Msg("SetCallback"), parent, Slot(ProbeCallback), c.storedV2, c.storedV3,
                   c.storedKid, 0);
    Slot grid = kid1, message = c.message, v0 = 1, v1 = 2, v2 = 3, v3 = 4, r0 = 5, r1 = 6;
    GuiCallback(grid, message, v0, v1, v2, v3, r0, r1);
    ASSERT_EQ(callbacks.size(), 1u);
    EXPECT_EQ(callbacks[0], c.want);
    // The callback received "Callback" as its message and parent as its grid, so it must have been
    // given other slots than the reporter's.
    EXPECT_EQ(message.number, c.message) << "the reporter's slots are its own";
    EXPECT_EQ(r0.number, 5);
  }
}

TEST_F(GuiRouting, NoCallbackNoReport) {
  // Only kid2 is used and no callback was set on it. Both kinds of report return 0 and reach
  // nobody.
  Slot grid = kid2, message = Msg("Redrawn"), v0, v1, v2, v3, r0, r1;
  EXPECT_EQ(GuiCallback(grid, message, v0, v1, v2, v3, r0, r1), 0);
  Slot callback = Msg("Callback");
  EXPECT_EQ(GuiCallback(grid, callback, v0, v1, v2, v3, r0, r1), 0);
  EXPECT_TRUE(callbacks.empty());
}

TEST_F(GuiRouting, InitializeAndCloseWindowAreReportedToTheOwner) {
  // The parent is its own receiver here, and -1 in r0 keeps the kid number of the reporter, which
  // is 0 in both messages.
  GuiSendMessage(parent, Msg("SetCallback"), parent, Slot(ProbeCallback), -1, -1, -1, 0);
  GuiSendMessage(parent, Msg("Initialize"), 0, 0, 0, 0, 0, 0);
  GuiSendMessage(parent, Msg("CloseWindow"), 0, 0, 0, 0, 0, 0);
  ASSERT_EQ(callbacks.size(), 2u);
  // The default functions for these two messages make the report themselves. The message they were
  // called for arrives in r1, so one callback can tell several kinds of report apart.
  EXPECT_EQ(callbacks[0],
            (Received{parent, Msg("Callback"), 0, 0, 0, 0, 0, Msg("Initialize"), ""}));
  EXPECT_EQ(callbacks[1],
            (Received{parent, Msg("Callback"), 0, 0, 0, 0, 0, Msg("CloseWindow"), ""}));
}

TEST_F(GuiRouting, SetGridPropertiesWithMinusOneReachesEveryKidFirst) {
  GuiSendMessage(parent, Msg("SetGridProperties"), -1, 0, 0, 0, 0, 0);
  // The parent's record comes first because ProbeGrid records on entry; the kids are then called
  // from within the parent's processing, in order of creation. Each kid gets the -1 as well, so
  // the change would go on to kids of its own.
  ASSERT_EQ(gridCalls.size(), 3u);
  EXPECT_EQ(gridCalls[1].grid, kid1);
  EXPECT_EQ(gridCalls[2].grid, kid2);
  EXPECT_EQ(gridCalls[1].v0, -1);

  gridCalls.clear();
  GuiSendMessage(parent, Msg("SetGridProperties"), 0, 0, 0, 0, 0, 0);
  // With 0 in v0 the message stays with the parent, so one record is all there is.
  EXPECT_EQ(gridCalls.size(), 1u);
}

}  // namespace
