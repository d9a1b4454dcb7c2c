// Text lines as coverage masks: the line is drawn in white on black with the desktop's
// grey-scale antialiasing into a DIB section, and each pixel's grey level is its coverage.
#include <algorithm>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/win32/win32_context.h"
#include "platform/backend/win32/win32_text_convert.h"

namespace backend {

using win32::Context;
using win32::Win32Context;

namespace {

// RenderTextLine refuses sizes below 1 or above this before it makes a font, so FontFor sees only
// 1 to 4096.
constexpr int32_t kLargestPixelSize = 4096;

// A font face counts only if the desktop gives that face and not a stand-in.
HFONT CreateFace(const wchar_t* face, LONG height, HDC probe) {
  // The negative height asks for that character height; a positive one would include the internal
  // leading and give smaller letters.
  HFONT font =
      CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                  CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, face);
  if (font == nullptr) return nullptr;
  // CreateFontW succeeds even for a face that is not installed, so the name is read back from a DC
  // that has the font selected.
  HGDIOBJ old = SelectObject(probe, font);
  wchar_t got[LF_FACESIZE] = {};
  GetTextFaceW(probe, LF_FACESIZE, got);
  // Deselected before DeleteObject, which cannot delete a font still selected in a DC.
  SelectObject(probe, old);
  if (lstrcmpiW(got, face) == 0) return font;
  DeleteObject(font);
  return nullptr;
}

// The default GUI font's face at the asked size.
HFONT CreateDefaultGuiFont(LONG height) {
  LOGFONTW logFont{};
  if (GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(logFont), &logFont) == 0) {
    return nullptr;
  }
  logFont.lfHeight = -height;
  logFont.lfWidth = 0;
  logFont.lfQuality = ANTIALIASED_QUALITY;
  return CreateFontIndirectW(&logFont);
}

// Fonts are made once per size and belong to context.fonts until CloseFonts, so callers must not
// delete them. A failure is not stored, and the next call tries again.
HFONT FontFor(Win32Context& context, int32_t pixelSize, HDC probe) {
  if (const auto it = context.fonts.find(pixelSize); it != context.fonts.end()) return it->second;
  HFONT font = CreateFace(L"Segoe UI", pixelSize, probe);
  if (font == nullptr) font = CreateFace(L"Arial", pixelSize, probe);
  if (font == nullptr) font = CreateDefaultGuiFont(pixelSize);
  if (font != nullptr) context.fonts.emplace(pixelSize, font);
  return font;
}

// One memory DC with a top-down 32-bit DIB section selected; released on leaving.
struct Canvas {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ oldBitmap = nullptr;
  uint32_t* bits = nullptr;

  explicit Canvas(HDC compatible) : dc(CreateCompatibleDC(compatible)) {}
  // Call it at most once per Canvas: the destructor frees a single bitmap. After false, bits must
  // not be read.
  bool Make(int32_t width, int32_t height) {
    if (dc == nullptr) return false;
    const BITMAPINFO info = win32::TopDownDib(width, height);
    void* memory = nullptr;
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
    if (bitmap == nullptr) return false;
    bits = static_cast<uint32_t*>(memory);
    oldBitmap = SelectObject(dc, bitmap);
    return true;
  }
  ~Canvas() {
    // The order matters: the bitmap must leave the DC before it can be deleted. The selected font
    // is not deleted here, as the font table owns it.
    if (oldBitmap != nullptr) SelectObject(dc, oldBitmap);
    if (bitmap != nullptr) DeleteObject(bitmap);
    if (dc != nullptr) DeleteDC(dc);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
};

// The mean of the three colour bytes, rounded to the nearest: 10, 10 and 12 give (32 + 1) / 3 =
// 11, and full white gives 766 / 3 = 255, which still fits the byte.
uint8_t GreyLevel(uint32_t pixel) {
  const uint32_t sum = (pixel & 0xFF) + ((pixel >> 8) & 0xFF) + ((pixel >> 16) & 0xFF);
  return static_cast<uint8_t>((sum + 1) / 3);
}

}  // namespace

namespace win32 {

void CloseFonts(Win32Context& context) {
  for (auto& [size, font] : context.fonts)
    DeleteObject(font);
  // Emptied so that FontFor cannot hand out a deleted handle after a later Start.
  context.fonts.clear();
}

}  // namespace win32

bool RenderTextLine(std::string_view text, int32_t pixelSize, TextMask& mask, std::string& error) {
  mask = TextMask{};
  Win32Context& context = Context();
  if (!context.started || pixelSize <= 0 || pixelSize > kLargestPixelSize) {
    error = context.started ? "no text at a size of " + std::to_string(pixelSize) + " pixels"
                            : "the desktop is not connected";
    return false;
  }
  Canvas canvas(nullptr);
  if (canvas.dc == nullptr) {
    error = "no drawing context for text";
    return false;
  }
  HFONT font = FontFor(context, pixelSize, canvas.dc);
  if (font == nullptr) {
    error = "the desktop has no font for text";
    return false;
  }

  const std::wstring wide = win32::Utf8ToWide(text);
  SelectObject(canvas.dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(canvas.dc, &metrics);
  // Empty text skips the measuring and keeps this extent: the call then succeeds with width 0, the
  // font's line height and no coverage.
  SIZE extent{0, metrics.tmHeight};
  if (!wide.empty() && GetTextExtentPoint32W(canvas.dc, wide.c_str(), static_cast<int>(wide.size()),
                                             &extent) == FALSE) {
    error = "the desktop cannot measure the text";
    return false;
  }
  mask.width = static_cast<int32_t>(extent.cx);
  mask.height = static_cast<int32_t>(std::max<LONG>(extent.cy, metrics.tmHeight));
  mask.coverage.assign(static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height), 0);
  if (mask.width == 0 || mask.height == 0) return true;

  // Selecting the bitmap keeps the font selected in the same DC.
  if (!canvas.Make(mask.width, mask.height)) {
    mask = TextMask{};
    error = "no bitmap for the text";
    return false;
  }
  SetTextColor(canvas.dc, RGB(255, 255, 255));
  SetBkColor(canvas.dc, RGB(0, 0, 0));
  SetBkMode(canvas.dc, OPAQUE);
  SetTextAlign(canvas.dc, TA_TOP | TA_LEFT);
  const RECT area{0, 0, mask.width, mask.height};
  // ETO_OPAQUE fills the whole area with the black background first, so pixels no glyph touches
  // read as coverage 0.
  ExtTextOutW(canvas.dc, 0, 0, ETO_OPAQUE, &area, wide.c_str(), static_cast<UINT>(wide.size()),
              nullptr);
  GdiFlush();  // the DIB section's memory is complete only after the queued drawing
  // Both buffers run top-down without row padding, so one index serves both: at width 100, pixel
  // (5, 2) is 205 in each.
  for (size_t i = 0; i < mask.coverage.size(); ++i)
    mask.coverage[i] = GreyLevel(canvas.bits[i]);
  return true;
}

}  // namespace backend
