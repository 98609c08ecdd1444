/*
 * Keeps a window's scroll bars, its children's positions and offset_ in agreement. Fit handles a
 * new size and OnScroll a bar's request; both clamp the position, then leave the moving to
 * ScrollTo.
 */
#include "app/win32/scrolling.h"

#include <algorithm>

namespace app {

void Scrolling::Fit(HWND window, SIZE extent) {
  RECT client;
  GetClientRect(window, &client);
  const int extents[] = {extent.cx, extent.cy};
  const int page[] = {client.right, client.bottom};
  const int bars[] = {SB_HORZ, SB_VERT};
  POINT wanted = offset_;
  // Pointers into `wanted` let one loop serve both axes; offset_ itself must keep the old position
  // until ScrollTo has measured the move.
  LONG* const position[] = {&wanted.x, &wanted.y};
  for (int i = 0; i < 2; ++i) {
    *position[i] = std::clamp<LONG>(*position[i], 0, std::max(0, extents[i] - page[i]));
    // The range includes its last value, hence extent - 1: an extent of 600 over a page of 400
    // gives 0 to 599 and a furthest position of 200.
    SCROLLINFO info{sizeof info,
                    SIF_RANGE | SIF_PAGE | SIF_POS,
                    0,
                    extents[i] - 1,
                    static_cast<UINT>(std::max(0, page[i])),
                    *position[i],
                    0};
    SetScrollInfo(window, bars[i], &info, TRUE);
  }
  ScrollTo(window, wanted.x, wanted.y);
}

void Scrolling::ScrollTo(HWND window, int x, int y) {
  // Old minus new, as children move against the scroll: from 0 to 30 they shift by -30.
  const int dx = offset_.x - x;
  const int dy = offset_.y - y;
  if (dx == 0 && dy == 0) return;
  offset_ = {x, y};
  ScrollWindowEx(window, dx, dy, nullptr, nullptr, nullptr, nullptr,
                 SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  SetScrollPos(window, SB_HORZ, x, TRUE);
  SetScrollPos(window, SB_VERT, y, TRUE);
}

void Scrolling::OnScroll(HWND window, int bar, WORD request, int line) {
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(window, bar, &info);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP:
      position -= line;
      break;
    case SB_LINEDOWN:
      position += line;
      break;
    case SB_PAGEUP:
      position -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      position += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      // Taken from the bar's own record, as the scroll message carries only 16 bits of the
      // position.
      position = info.nTrackPos;
      break;
    default:
      return;
  }
  // The same limit as in Fit: 599 + 1 - 400 = 200.
  position = std::clamp(position, 0, std::max(0, info.nMax + 1 - static_cast<int>(info.nPage)));
  if (bar == SB_HORZ) {
    ScrollTo(window, position, offset_.y);
  } else {
    ScrollTo(window, offset_.x, position);
  }
}

}  // namespace app
