/*
 * Paints the lowered outline as filled bands, on a given device context or, through a subclass,
 * over a static control each time it paints.
 */
#include "app/win32/lowered_outline.h"

#include "app/form.h"
#include "app/win32/system_colours.h"
#include "platform/win32_subclass.h"

namespace app {
namespace {

LRESULT PanelProc(HWND panel, UINT message, WPARAM wparam, LPARAM lparam, LONG_PTR) {
  if (message == WM_PAINT) {
    // The control paints first, or its background would cover the outline; that also validates the
    // window, so the outline needs a DC from GetDC.
    const LRESULT result = platform::CallOriginal(panel, message, wparam, lparam);
    RECT box;
    GetClientRect(panel, &box);
    HDC dc = GetDC(panel);
    DrawLoweredOutline(dc, box);
    ReleaseDC(panel, dc);
    return result;
  }
  return platform::CallOriginal(panel, message, wparam, lparam);
}

}  // namespace

void DrawLoweredOutline(HDC dc, const RECT& r) {
  // Edges become a position and a size: 10, 20, 110, 60 is passed as 10, 20, 100, 40.
  for (const Band& band : LoweredOutline({r.left, r.top, r.right - r.left, r.bottom - r.top})) {
    const RECT box{band.box.left, band.box.top, band.box.right(), band.box.bottom()};
    FillRect(dc, &box, BrushOf(band.colour));
  }
}

void OutlinePanel(HWND panel) { platform::Subclass(panel, PanelProc, 0); }

}  // namespace app
