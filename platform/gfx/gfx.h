// The graphics library: name registries, windows, grids with scaled coordinates, drawing,
// image buffers and the message queue. Operations return 0 on success and -1 on failure,
// with the library's error number set (GfxErrorNumber); values handed back go through
// reference arguments, which an operation first sets to 0 where it says so.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/rt/slot.h"

// Error numbers.
inline constexpr int32_t kGfxErrorNone = 0;
inline constexpr int32_t kGfxErrorNotStarted = 1;
inline constexpr int32_t kGfxErrorBadName = 2;
inline constexpr int32_t kGfxErrorBadWindow = 3;
inline constexpr int32_t kGfxErrorBadGrid = 4;
inline constexpr int32_t kGfxErrorBadGridType = 5;
inline constexpr int32_t kGfxErrorBadSize = 6;
inline constexpr int32_t kGfxErrorBadCursor = 7;
inline constexpr int32_t kGfxErrorBadArgument = 8;
inline constexpr int32_t kGfxErrorDisplay = 9;
inline constexpr int32_t kGfxErrorNoMemory = 10;

// Window type bits; 0 means all five (the default frame).
inline constexpr int32_t kWindowTitleBar = 0x01000000;
inline constexpr int32_t kWindowSizingBorder = 0x02000000;
inline constexpr int32_t kWindowSystemMenu = 0x04000000;
inline constexpr int32_t kWindowMinimizeBox = 0x08000000;
inline constexpr int32_t kWindowMaximizeBox = 0x10000000;
inline constexpr int32_t kWindowDefault = 0x1F000000;

// Grid types registered at the library's start.
inline constexpr int32_t kGridTypeCoordinate = 0;
inline constexpr int32_t kGridTypeImage = 1;

// Library lifecycle (the runtime calls these).
void GfxLibraryStart();
void GfxLibraryClose();
// The error number of the last failure.
int32_t GfxErrorNumber();

// Names.
int32_t DefineMessageName(std::string_view name, int32_t& message);
int32_t GfxMessageNameToNumber(std::string_view name, int32_t& message);
int32_t AddCursorByName(std::string_view name, int32_t& cursor);
int32_t AddIconByName(std::string_view name, int32_t& icon);
int32_t QueryDisplayMetrics(std::string_view displayName, int32_t& displayWidth,
                            int32_t& displayHeight, int32_t& borderWidth, int32_t& titleHeight);

// Windows.
int32_t OpenWindow(int32_t& window, int32_t windowType, int32_t x, int32_t y, int32_t width,
                   int32_t height, SlotFunction windowFunction, std::string_view displayName);
int32_t ChangeWindowCaption(int32_t window, std::string_view title);
int32_t GfxDisplayWindow(int32_t window);
int32_t GfxHideWindow(int32_t window);

// Grids.
int32_t DefineGridType(std::string_view name, int32_t& gridType);
int32_t MakeGrid(int32_t& grid, int32_t gridType, int32_t x, int32_t y, int32_t width,
                 int32_t height, int32_t window, int32_t parent, SlotFunction gridFunction);
int32_t AttachImageBuffer(int32_t grid, int32_t imageGrid, int32_t x, int32_t y);
int32_t MapGridToScaledBox(int32_t grid, double left, double top, double right, double bottom);
int32_t GridPointToScaledPoint(int32_t grid, int32_t x, int32_t y, double& scaledX,
                               double& scaledY);

// Drawing: on the window at once and into the grid's image buffer.
int32_t PaintGridBackground(int32_t grid, int32_t colour);
int32_t OutlineBoxScaled(int32_t grid, int32_t colour, double x1, double y1, double x2, double y2);
int32_t LineScaled(int32_t grid, int32_t colour, double x1, double y1, double x2, double y2);
int32_t PlaceDrawpointScaled(int32_t grid, double x, double y);
int32_t OutlineCircleScaled(int32_t grid, int32_t colour, double radius);
int32_t FillRectScaled(int32_t grid, int32_t colour, double x1, double y1, double x2, double y2);
int32_t RepaintFromImageBuffer(int32_t grid);

// Cursor and messages.
int32_t SelectCurrentCursor(int32_t cursor, int32_t& previousCursor);
int32_t DispatchQueuedMessages(int32_t count);
