#pragma once

#include <windows.h>

namespace app {

// A window's client area over a larger extent: its scroll bars, and how far its children
// have been moved. Smaller than the extent, the area scrolls; as large, the bars go.
class Scrolling {
 public:
  // After a resize: the bars for the extent against the client area, the position kept
  // within their new range.
  void Fit(HWND window, SIZE extent);
  // A scroll bar's request (SB_HORZ or SB_VERT); a line is `line` pixels.
  void OnScroll(HWND window, int bar, WORD request, int line);
  // How far the children have moved up and left.
  POINT Offset() const { return offset_; }

 private:
  void ScrollTo(HWND window, int x, int y);

  POINT offset_{0, 0};
};

}  // namespace app
