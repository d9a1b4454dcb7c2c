// A grid type for tests that runs the GUI library's default message functions.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/rt/slot.h"

// Registers the type with the default function table and no subroutines; hands back the
// registration's result.
int32_t RegisterDefaultGridType(int32_t& gridType, std::string_view name,
                                SlotFunction gridFunction);
