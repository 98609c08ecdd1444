#pragma once

#include <windows.h>

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

namespace player::win32 {

struct TextLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  int width = 0;
};

// A text wrapped at a width in one font: its lines, centred on each other.
struct TextLayout {
  int pixel_size = 0;
  bool break_words = false;
  int line_height = 0;
  std::vector<TextLine> lines;
  SIZE size{};
};

// The bold text font at this pixel height, in the first of the player's faces that is
// installed.
HFONT CreateTextFont(int pixel_size);

// Wraps text at width in the font selected into dc: at blanks, and inside words too when
// break_words is set (otherwise a word wider than the line keeps a line of its own, too
// wide). Stops early once the lines are taller than max_height.
TextLayout LayOutText(HDC dc, const std::wstring& text, int width, bool break_words,
                      int max_height = INT_MAX);

// The largest size up to max_pixel_size at which text fits in area, and its layout there.
// Words are broken only where not even the smallest readable size holds them whole.
TextLayout FitText(HDC dc, const std::wstring& text, SIZE area, int max_pixel_size);

// Draws the laid-out text centred in rect, in the font selected into dc; only the lines
// that rect shows are drawn.
void DrawLaidOutText(HDC dc, const std::wstring& text, const TextLayout& layout, const RECT& rect);

// Tabs as the blanks they stand for, every eight columns.
std::wstring ExpandTabs(const std::wstring& text);

}  // namespace player::win32
