// Fatal run-time errors.
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/rt/array.h"
#include "platform/rt/checked_int.h"
#include "platform/rt/runtime.h"

// Reports a fatal error on the console, then closes the libraries and exits with the error status.
void RaiseRuntimeError(std::string_view what) {
  ConsoleWriteLine("Run-time error: " + std::string(what));
  RtCloseLibraries();
  std::exit(kRuntimeErrorStatus);
}

void RaiseOverflowError() {
  RaiseRuntimeError("Overflow");
}
void RaiseDivisionByZeroError() {
  RaiseRuntimeError("Division by zero");
}
void RaiseSubscriptError() {
  RaiseRuntimeError("Subscript out of range");
}

Int32::Int32(double value) {
  double whole = std::nearbyint(value);
  // Negated so that a NaN, which fails both comparisons, raises the error too rather than reaching
  // the cast.
  if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) RaiseOverflowError();
  value_ = static_cast<int32_t>(whole);
}
