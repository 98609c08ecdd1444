#pragma once

#include <windows.h>

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include "player/text_rows.h"

namespace player::win32 {

// A text set at a width in one font: its rows, centred on each other.
struct TextLayout {
  int pixel_size = 0;
  Breaking breaking = Breaking::kNone;
  int line_height = 0;
  // Widths are whole pixels here: the advances they add up are.
  std::vector<TextRow> lines;
  SIZE size{};
  // False when the setting stopped early, the text not all in the room.
  bool complete = true;
};

// The text font at this pixel height, bold unless told otherwise, in the first of the player's
// faces that is installed.
HFONT CreateTextFont(int pixel_size, bool bold = true);

// Sets text in rows of width in the font selected into dc, broken as breaking says, the
// breaks marked when the kind of text asks for it. Stops early once the rows are taller than
// max_height, or when a line or word is too wide for the breaking. Cut, it keeps the rows that
// max_height holds, broken anywhere, and ends them in the continuation mark (SetCutText).
TextLayout LayOutText(HDC dc, const std::wstring& text, int width, Breaking breaking, TextKind kind,
                      int max_height = INT_MAX, bool cut = false);

// The largest size up to max_pixel_size at which text fits in area, and its layout there: a
// rebus's lines are broken only where not even the smallest readable size holds them whole.
TextLayout FitText(HDC dc, const std::wstring& text, SIZE area, int max_pixel_size, TextKind kind);

// What one row shows: its part of the text, and the continuation mark when it has one.
std::wstring RowText(const std::wstring& text, const TextRow& line);

// Draws the laid-out text centred in rect, in the font selected into dc; only the lines
// that rect shows are drawn.
void DrawLaidOutText(HDC dc, const std::wstring& text, const TextLayout& layout, const RECT& rect);

// Tabs as the blanks they stand for, every eight columns.
std::wstring ExpandTabs(const std::wstring& text);

}  // namespace player::win32
