#pragma once

#include <windows.h>

#include <string>

namespace player::win32 {

struct TextFit {
  int pixel_size = 0;
  // The DrawTextW flags the text was measured with; drawn with others, it could wrap
  // differently.
  UINT format = 0;
};

// The bold text font at this pixel height, in the first of the player's faces that is
// installed.
HFONT CreateTextFont(int pixel_size);

// The largest size up to max_pixel_size at which text, word-wrapped, fits in area. Words are
// broken only where not even the smallest readable size holds them whole.
TextFit FitText(HDC dc, const std::wstring& text, SIZE area, int max_pixel_size);

// The room text takes, wrapped at width, in the font selected into dc.
SIZE MeasureText(HDC dc, const std::wstring& text, int width, UINT format);

// Draws text as fitted, wrapped at width and centred in rect, in the font selected into dc.
void DrawFittedText(HDC dc, const std::wstring& text, const RECT& rect, int width, UINT format);

}  // namespace player::win32
