#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "player/reading_help_table.h"
#include "player/win32/window_owner.h"

namespace player::win32 {

// One cell of the help's table as the view draws it.
struct DrawnHelpCell {
  HelpCellKind kind;
  std::wstring text;
  // In the table, before it is scrolled.
  RECT box{};
  COLORREF colour = 0;
  bool bold = false;
};

// The help on reading, the introduction and the shared table drawn in its columns. It takes
// the keyboard in the panel: the arrows, the page keys, Home, End and the wheel scroll it, and it
// shows no caret, since nothing can be typed into it. Its window text is the whole help as plain
// text, which is what screen readers read of it.
class ReadingHelpView {
 public:
  // Created hidden, as a child of parent that Tab stops at.
  ReadingHelpView(HWND parent, int id);
  ~ReadingHelpView();
  ReadingHelpView(const ReadingHelpView&) = delete;
  ReadingHelpView& operator=(const ReadingHelpView&) = delete;

  HWND handle() const { return window_; }
  // Sizes the fonts to the window's chrome scale, on a screen of dpi dots per inch.
  void Fit(double scale, int dpi);
  // Back to the top, as the panel opens.
  void ScrollHome();
  const std::vector<DrawnHelpCell>& cells() const { return cells_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  // Forgets the window and every control of it, once it is destroyed.
  void Detach();
  void Attach(HWND window) { window_ = window; }
  friend LRESULT platform::RouteToOwner<ReadingHelpView>(HWND window, UINT message, WPARAM wparam,
                                                         LPARAM lparam);
  // Places introduction and cells at the view's width, and sets the scroll bar to their height.
  void LayOut();
  // The columns' widths at the view's width, measured in dc.
  std::array<int, kHelpColumns> ColumnWidths(HDC dc, int width) const;
  void ScrollTo(int top);
  void Paint(HDC dc) const;
  HFONT FontOf(HelpCellKind kind) const;

  HWND window_ = nullptr;
  HelpTable table_;
  std::wstring introduction_;
  RECT introduction_box_{};
  std::vector<DrawnHelpCell> cells_;
  // A font for each kind of cell; the introduction is set as the rules are.
  std::array<HFONT, 5> fonts_{};
  int padding_ = 0;
  int height_ = 0;
  int scroll_ = 0;
  int line_height_ = 1;
};

}  // namespace player::win32
