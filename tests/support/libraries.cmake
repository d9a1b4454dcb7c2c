# The libraries of test support, for the test and benchmark programs only; no shipped program
# links them. Included by tests/ and bench/.
include_guard(GLOBAL)
set(tavorin_support ${CMAKE_SOURCE_DIR}/tests/support)

# Desktop traffic and the pixels a window shows, through the chosen backend's own desktop.
file(GLOB tavorin_desktop_support CONFIGURE_DEPENDS ${tavorin_support}/${TAVORIN_BACKEND}/*.cpp)
add_library(desktop_test_support STATIC ${tavorin_desktop_support})
target_link_libraries(desktop_test_support PUBLIC platform_backend)

# The platform and the game started as the program starts them, and what tests read of the
# graphics library's tables.
add_library(test_start STATIC ${tavorin_support}/platform_fixture.cpp
                              ${tavorin_support}/game_start.cpp ${tavorin_support}/gfx_probe.cpp)
target_link_libraries(test_start PUBLIC game)
