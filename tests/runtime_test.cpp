// The runtime: checked 32-bit arithmetic at the edges of the range, the conversion of a
// floating-point value, array subscripts, and the close-downs at the end of the process. A
// fatal run-time error writes one console line and ends the process with status 70, so those
// cases run as death tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <string>

#include "platform/gfx/gfx.h"
#include "platform/rt/array.h"
#include "platform/rt/checked_int.h"
#include "platform/rt/runtime.h"
#include "tests/support/gfx_probe.h"
#include "tests/support/platform_fixture.h"

namespace {

constexpr int32_t kMax = INT32_MAX;
constexpr int32_t kMin = INT32_MIN;

// The whole of what a child writes to the console: these lines and nothing else. The console
// may end a line with "\r\n" (Windows) or "\n".
std::string Lines(std::initializer_list<const char*> lines) {
  std::string regex = "^";
  for (const char* line : lines)
    regex += std::string(line) + "\r?\n";
  return regex + "$";
}

// Names each case of a table after its `name`.
struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& each) const {
    return each.param.name;
  }
};

const std::string kOverflow = Lines({"Run-time error: Overflow"});
const std::string kDivisionByZero = Lines({"Run-time error: Division by zero"});
const std::string kSubscript = Lines({"Run-time error: Subscript out of range"});

// --- Checked arithmetic ---------------------------------------------------------------------

enum class Op { kAdd, kSub, kMul, kDiv, kMod };

// The three operator forms: both Int32, Int32 on the left, Int32 on the right.
enum class Form { kBoth, kLeft, kRight };

template <class A, class B>
int32_t Apply(Op op, A a, B b) {
  switch (op) {
    case Op::kAdd:
      return a + b;
    case Op::kSub:
      return a - b;
    case Op::kMul:
      return a * b;
    case Op::kDiv:
      return a / b;
    case Op::kMod:
      return a % b;
  }
  return 0;
}

int32_t Apply(Op op, Form form, int32_t a, int32_t b) {
  switch (form) {
    case Form::kBoth:
      return Apply(op, Int32(a), Int32(b));
    case Form::kLeft:
      return Apply(op, Int32(a), b);
    case Form::kRight:
      return Apply(op, a, Int32(b));
  }
  return 0;
}

const char* Symbol(Op op) {
  constexpr const char* kSymbols[] = {"+", "-", "*", "/", "%"};
  return kSymbols[static_cast<int>(op)];
}

struct Exact {
  int32_t a;
  Op op;
  int32_t b;
  int32_t result;
};

// Results that fit: right at the edges, and the signs of quotients and remainders.
TEST(RtArithmetic, ResultsInRangeAreExactInEveryForm) {
  const Exact cases[] = {
      {kMax, Op::kAdd, 0, kMax},
      {kMax - 1, Op::kAdd, 1, kMax},
      {kMin, Op::kAdd, kMax, -1},
      {kMin + 1, Op::kAdd, -1, kMin},
      {kMin, Op::kSub, 0, kMin},
      {-1, Op::kSub, kMax, kMin},
      {0, Op::kSub, kMax, -kMax},
      {kMax, Op::kSub, kMax, 0},
      {kMin, Op::kSub, -1, kMin + 1},
      {46341, Op::kMul, 46340, 2147441940},
      {-65536, Op::kMul, 32768, kMin},
      {kMax, Op::kMul, -1, -kMax},
      {kMin, Op::kMul, 1, kMin},
      {0, Op::kMul, kMin, 0},
      {7, Op::kDiv, 2, 3},
      {-7, Op::kDiv, 2, -3},  // toward zero
      {7, Op::kDiv, -2, -3},
      {-7, Op::kDiv, -2, 3},
      {kMin, Op::kDiv, 2, -1073741824},
      {kMax, Op::kDiv, -1, -kMax},
      {kMin, Op::kDiv, kMin, 1},
      {0, Op::kDiv, -5, 0},
      {7, Op::kMod, 2, 1},
      {-7, Op::kMod, 2, -1},  // the sign of the dividend
      {7, Op::kMod, -2, 1},
      {-7, Op::kMod, -2, -1},
      {kMin, Op::kMod, -1, 0},  // the remainder exists although the quotient does not
      {5, Op::kMod, -1, 0},
      {kMin, Op::kMod, kMax, -1},
      {kMax, Op::kMod, kMin, kMax},
      {99, Op::kMod, 10, 9},
  };
  for (const Exact& c : cases) {
    for (Form form : {Form::kBoth, Form::kLeft, Form::kRight}) {
      SCOPED_TRACE(testing::Message() << c.a << " " << Symbol(c.op) << " " << c.b << ", form "
                                      << static_cast<int>(form));
      EXPECT_EQ(Apply(c.op, form, c.a, c.b), c.result);
    }
  }
}

TEST(RtArithmetic, NegationInRange) {
  EXPECT_EQ(-Int32(kMax), kMin + 1);
  EXPECT_EQ(-Int32(kMin + 1), kMax);
  EXPECT_EQ(-Int32(0), 0);
}

struct Fatal {
  const char* name;
  int32_t a;
  Op op;
  int32_t b;
  Form form;
  const std::string* message;
};

void PrintTo(const Fatal& c, std::ostream* out) {
  *out << c.a << " " << Symbol(c.op) << " " << c.b;
}

class RtArithmeticDeathTest : public testing::TestWithParam<Fatal> {};

TEST_P(RtArithmeticDeathTest, EndsTheProcessWithOneLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Fatal& c = GetParam();
  EXPECT_EXIT(Apply(c.op, c.form, c.a, c.b), testing::ExitedWithCode(kRuntimeErrorStatus),
              *c.message);
}

const Fatal kFatalArithmetic[] = {
    {"MaxPlusOne", kMax, Op::kAdd, 1, Form::kBoth, &kOverflow},
    {"MaxPlusOneIntOnTheRight", kMax, Op::kAdd, 1, Form::kLeft, &kOverflow},
    {"MaxPlusOneIntOnTheLeft", kMax, Op::kAdd, 1, Form::kRight, &kOverflow},
    {"MinPlusMinusOne", kMin, Op::kAdd, -1, Form::kBoth, &kOverflow},
    {"MaxPlusMax", kMax, Op::kAdd, kMax, Form::kBoth, &kOverflow},
    {"MinMinusOne", kMin, Op::kSub, 1, Form::kBoth, &kOverflow},
    {"MaxMinusMinusOne", kMax, Op::kSub, -1, Form::kBoth, &kOverflow},
    {"ZeroMinusMin", 0, Op::kSub, kMin, Form::kBoth, &kOverflow},
    {"SquareOf46341", 46341, Op::kMul, 46341, Form::kBoth, &kOverflow},
    {"TwoToThe31", 65536, Op::kMul, 32768, Form::kBoth, &kOverflow},
    {"MinTimesMinusOne", kMin, Op::kMul, -1, Form::kBoth, &kOverflow},
    {"MinTimesMin", kMin, Op::kMul, kMin, Form::kBoth, &kOverflow},
    {"MinDividedByMinusOne", kMin, Op::kDiv, -1, Form::kBoth, &kOverflow},
    {"DivisionByZero", 1, Op::kDiv, 0, Form::kBoth, &kDivisionByZero},
    {"ZeroDividedByZero", 0, Op::kDiv, 0, Form::kBoth, &kDivisionByZero},
    {"MinDividedByZero", kMin, Op::kDiv, 0, Form::kRight, &kDivisionByZero},
    {"ModByZero", 1, Op::kMod, 0, Form::kBoth, &kDivisionByZero},
    {"MinModZero", kMin, Op::kMod, 0, Form::kLeft, &kDivisionByZero},
};

INSTANTIATE_TEST_SUITE_P(Edges, RtArithmeticDeathTest, testing::ValuesIn(kFatalArithmetic),
                         CaseName());

TEST(RtNegationDeathTest, NegatingTheMinimumOverflows) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(static_cast<void>(-Int32(kMin)), testing::ExitedWithCode(kRuntimeErrorStatus),
              kOverflow);
}

// --- Int32 from a floating-point value --------------------------------------------------------

// The nearest integer, halves to the even one (the default rounding of the floating-point
// environment, which nothing in the platform changes).
TEST(RtConversion, NearestIntegerHalvesToEven) {
  struct Case {
    double value;
    int32_t result;
  };
  const Case cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {std::nextafter(0.5, 0.0), 0},
      {std::nextafter(2.5, 3.0), 3},
      {1e-300, 0},
      {2147483646.5, 2147483646},
      {2147483647.0, kMax},
      {2147483647.4, kMax},
      {-2147483647.5, kMin},
      {-2147483648.0, kMin},
      {-2147483648.5, kMin},  // the half goes to the even minimum
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Int32(" << std::to_string(c.value) << ")");
    EXPECT_EQ(Int32(c.value), c.result);
  }
}

struct OutOfRange {
  const char* name;
  double value;
};

void PrintTo(const OutOfRange& c, std::ostream* out) {
  *out << "Int32(" << c.value << ")";
}

class RtConversionDeathTest : public testing::TestWithParam<OutOfRange> {};

TEST_P(RtConversionDeathTest, OverflowEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(static_cast<void>(Int32(GetParam().value)),
              testing::ExitedWithCode(kRuntimeErrorStatus), kOverflow);
}

const OutOfRange kOutOfRange[] = {
    {"NaN", std::numeric_limits<double>::quiet_NaN()},
    {"PlusInfinity", std::numeric_limits<double>::infinity()},
    {"MinusInfinity", -std::numeric_limits<double>::infinity()},
    {"TwoToThe31", 2147483648.0},
    {"TwoToThe31LessAHalf", 2147483647.5},  // the half goes up to the even 2^31
    {"MinusTwoToThe31LessOne", -2147483649.0},
    {"BelowTheMinimumByMoreThanAHalf", -2147483648.6},
    {"Huge", 1e300},
    {"HugeNegative", -1e300},
};

INSTANTIATE_TEST_SUITE_P(Range, RtConversionDeathTest, testing::ValuesIn(kOutOfRange), CaseName());

// --- Arrays ---------------------------------------------------------------------------------

TEST(RtArrays, DimArrayMakesZeroFilledArraysWithInclusiveBounds) {
  Array<int16_t> line;
  EXPECT_FALSE(line.Exists());
  DimArray(line, 8);
  EXPECT_TRUE(line.Exists());
  EXPECT_EQ(line.UpperBound(0), 8);
  EXPECT_EQ(line.Size(), 9);
  for (int32_t i = 0; i <= 8; ++i)
    EXPECT_EQ(line[i], 0) << i;
  line[8] = 7;
  DimArray(line, 3);  // anew: zero-filled again
  EXPECT_EQ(line.Size(), 4);
  EXPECT_EQ(line[3], 0);
  FreeArray(line);
  EXPECT_FALSE(line.Exists());
  EXPECT_EQ(line.UpperBound(0), -1);

  // Every pair of subscripts names a cell of its own.
  Array<int32_t> table;
  DimArray(table, 4, 2);
  EXPECT_EQ(table.Dimensions(), 2);
  EXPECT_EQ(table.UpperBound(0), 4);
  EXPECT_EQ(table.UpperBound(1), 2);
  EXPECT_EQ(table.Size(), 15);
  for (int32_t i = 0; i <= 4; ++i)
    for (int32_t j = 0; j <= 2; ++j)
      table(i, j) = 10 * i + j;
  for (int32_t i = 0; i <= 4; ++i)
    for (int32_t j = 0; j <= 2; ++j)
      EXPECT_EQ(table(i, j), 10 * i + j) << i << "," << j;
}

struct BadSubscript {
  const char* name;
  void (*use)();
};

void PrintTo(const BadSubscript& c, std::ostream* out) {
  *out << c.name;
}

class RtArraysDeathTest : public testing::TestWithParam<BadSubscript> {};

TEST_P(RtArraysDeathTest, SubscriptOutOfRangeEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(GetParam().use(), testing::ExitedWithCode(kRuntimeErrorStatus), kSubscript);
}

// Reads one cell of a new array upper-bounded 8, or 4 by 2.
int32_t ReadLine(int32_t i) {
  Array<int16_t> line;
  DimArray(line, 8);
  return line[i];
}
int32_t ReadTable(int32_t i, int32_t j) {
  Array<int32_t> table;
  DimArray(table, 4, 2);
  return table(i, j);
}

const BadSubscript kBadSubscripts[] = {
    {"BelowZero", [] { ReadLine(-1); }},
    {"AboveTheUpperBound", [] { ReadLine(9); }},
    {"Minimum", [] { ReadLine(kMin); }},
    {"Maximum", [] { ReadLine(kMax); }},
    {"FirstOfTwoAbove", [] { ReadTable(5, 0); }},
    {"SecondOfTwoAbove", [] { ReadTable(0, 3); }},
    {"FirstOfTwoBelowZero", [] { ReadTable(-1, 0); }},
    {"SecondOfTwoBelowZero", [] { ReadTable(0, -1); }},
    {"OneSubscriptForTwoDimensions",
     [] {
       Array<int32_t> table;
       DimArray(table, 4, 2);
       static_cast<void>(table[0]);
     }},
    {"TwoSubscriptsForOneDimension",
     [] {
       Array<int16_t> line;
       DimArray(line, 8);
       static_cast<void>(line(0, 0));
     }},
    {"NeverDimensioned",
     [] {
       Array<int16_t> line;
       static_cast<void>(line[0]);
     }},
    {"AfterFreeArray",
     [] {
       Array<int16_t> line;
       DimArray(line, 8);
       FreeArray(line);
       static_cast<void>(line[0]);
     }},
    {"NegativeUpperBound",
     [] {
       Array<int16_t> line;
       DimArray(line, -1);
     }},
};

INSTANTIATE_TEST_SUITE_P(Subscripts, RtArraysDeathTest, testing::ValuesIn(kBadSubscripts),
                         CaseName());

// --- Close-downs ----------------------------------------------------------------------------

void CloseA() {
  ConsoleWriteLine("closed A");
}
void CloseB() {
  ConsoleWriteLine("closed B");
}
void CloseC() {
  ConsoleWriteLine("closed C");
}

void RegisterThree() {
  RtAtQuit(CloseA);
  RtAtQuit(CloseB);
  RtAtQuit(CloseC);
}

TEST(RtCloseDownDeathTest, QuitProgramRunsThemInReverseAndEndsWithItsStatus) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        RegisterThree();
        QuitProgram(9);
      },
      testing::ExitedWithCode(9), Lines({"closed C", "closed B", "closed A"}));
}

TEST(RtCloseDownDeathTest, AFatalErrorRunsThemAfterItsLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        RegisterThree();
        RaiseOverflowError();
      },
      testing::ExitedWithCode(kRuntimeErrorStatus),
      Lines({"Run-time error: Overflow", "closed C", "closed B", "closed A"}));
}

// RtCloseLibraries runs each close-down once: a later call, and the end of the process, find
// none left.
TEST(RtCloseDownDeathTest, EachRunsOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        RegisterThree();
        RtCloseLibraries();
        RtCloseLibraries();
        QuitProgram(0);
      },
      testing::ExitedWithCode(0), Lines({"closed C", "closed B", "closed A"}));
}

// A close-down that fails ends the process with the error, and is not run a second time by it.
TEST(RtCloseDownDeathTest, AFailingCloseDownRunsOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        RtAtQuit([] {
          ConsoleWriteLine("closing");
          RaiseOverflowError();
        });
        QuitProgram(0);
      },
      testing::ExitedWithCode(kRuntimeErrorStatus), Lines({"closing", "Run-time error: Overflow"}));
}

// The libraries that RuntimeMain starts close between what was registered before it and what
// was registered after: the later registration runs first, with graphics still running.
void ReportGraphicsFirst() {
  ConsoleWriteLine(GfxLibraryStarted() ? "first: graphics running" : "first: graphics closed");
}
void ReportGraphicsLast() {
  ConsoleWriteLine(GfxLibraryStarted() ? "last: graphics running" : "last: graphics closed");
}

TEST(RtCloseDownDeathTest, TheLibrariesCloseInTheReverseOrderOfTheirStart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        RtAtQuit(ReportGraphicsLast);
        StartPlatformOnce();
        RtAtQuit(ReportGraphicsFirst);
        QuitProgram(0);
      },
      testing::ExitedWithCode(0), Lines({"first: graphics running", "last: graphics closed"}));
}

}  // namespace
