#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// The few GDI steps that the player's owner-drawn controls share.
namespace player::win32 {

// The window's background, made once.
HBRUSH BackgroundBrush();
// A control's own text.
std::wstring WindowText(HWND control);
// A text's size in a font on that device context; an empty text is as high as the font.
SIZE TextExtent(HDC dc, HFONT font, const std::wstring& text);
// A control's own text on one line, centred in its box.
void DrawCaption(const DRAWITEMSTRUCT& item, HFONT font, std::uint32_t colour);
// A rounded rectangle filled with one colour and, when border is not 0, edged in another.
void DrawRounded(HDC dc, const RECT& box, int radius, std::uint32_t fill, bool filled, int border,
                 std::uint32_t edge);

}  // namespace player::win32
