/*
 * Paints controls from the DRAWITEMSTRUCT that Windows sends for them, on top of a few shared GDI
 * helpers. The PlayerWindow methods first fill the control's rectangle with the background, then
 * add a rounded shape where there is one, and put the text on last, because text is drawn
 * transparently over what is there. Each helper that selects an object into the device context
 * puts the previous one back before it returns, so calls can follow one another on the same
 * context.
 */
#include "player/win32/drawing.h"

#include "player/player_look.h"
#include "player/win32/colour.h"
#include "player/win32/player_window.h"
#include "player/win32/text_fit.h"

// How the owner-drawn controls draw: the rebus's texts, the buttons and the key caps.
namespace player::win32 {

// Made on the first call and shared from then on, so callers must not delete it.
HBRUSH BackgroundBrush() {
  static const HBRUSH brush = CreateSolidBrush(Colour(look::kBackground));
  return brush;
}

SIZE TextExtent(HDC dc, HFONT font, const std::wstring& text) {
  const HGDIOBJ previous = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  // The height comes from the font's metrics, so an empty text still takes up a line. This has to
  // happen while the font is selected.
  if (text.empty()) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    size.cy = metrics.tmHeight;
  }
  SelectObject(dc, previous);
  return size;
}

std::wstring WindowText(HWND control) {
  // The extra place is for the terminator, which GetWindowTextW counts in the size it is given but
  // not in its result. For "Next" the length is 4, the buffer 5 and the result 4. The reported
  // length may be larger than the text, so the string is cut to what was really copied, and is
  // empty when nothing was.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

void DrawCaption(const DRAWITEMSTRUCT& item, HFONT font, std::uint32_t colour) {
  const std::wstring caption = WindowText(item.hwndItem);
  // A copy, since DrawTextW takes a rectangle it may change.
  RECT text = item.rcItem;
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, Colour(colour));
  const HGDIOBJ previous_font = SelectObject(item.hDC, font);
  DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &text,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(item.hDC, previous_font);
}

// When filled is false, fill is ignored and what lies behind shows through; when border is 0, so
// is edge. The pen draws inside the frame, so a thick border does not spill out of the box.
void DrawRounded(HDC dc, const RECT& box, int radius, std::uint32_t fill, bool filled, int border,
                 std::uint32_t edge) {
  const HBRUSH brush = filled ? CreateSolidBrush(Colour(fill)) : nullptr;
  const HPEN pen = border > 0 ? CreatePen(PS_INSIDEFRAME, border, Colour(edge)) : nullptr;
  const HGDIOBJ previous_brush =
      SelectObject(dc, filled ? static_cast<HGDIOBJ>(brush) : GetStockObject(NULL_BRUSH));
  const HGDIOBJ previous_pen =
      SelectObject(dc, pen != nullptr ? static_cast<HGDIOBJ>(pen) : GetStockObject(NULL_PEN));
  // A null pen leaves out the right and bottom edges, hence the extra pixel.
  const int extra = pen == nullptr ? 1 : 0;
  // RoundRect takes the width and height of the corner ellipse, hence twice the radius. With no
  // border, a box from 0 to 40 is passed as 0 to 41, so that pixel 39 is still filled.
  RoundRect(dc, box.left, box.top, box.right + extra, box.bottom + extra, 2 * radius, 2 * radius);
  SelectObject(dc, previous_pen);
  SelectObject(dc, previous_brush);
  // Only the objects made here are deleted; the stock ones belong to the system.
  if (pen != nullptr) DeleteObject(pen);
  if (brush != nullptr) DeleteObject(brush);
}

void PlayerWindow::DrawArea(const DRAWITEMSTRUCT& item) const {
  // Any id other than the puzzle's gets the solution's text. The layout was worked out beforehand,
  // so it must belong to the same text and font.
  const TextArea& area = item.CtlID == kPuzzleId ? puzzle_ : solution_;
  FillRect(item.hDC, &item.rcItem, BackgroundBrush());
  if (area.font == nullptr || area.text.empty()) return;
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, area.colour);
  const HGDIOBJ previous = SelectObject(item.hDC, area.font);
  DrawLaidOutText(item.hDC, area.text, area.layout, item.rcItem);
  SelectObject(item.hDC, previous);
}

void PlayerWindow::DrawGrade(const DRAWITEMSTRUCT& item) const {
  FillRect(item.hDC, &item.rcItem, BackgroundBrush());
  RECT text = item.rcItem;
  SetBkMode(item.hDC, TRANSPARENT);
  // The screen must have a grade by the time this is drawn, as it is dereferenced for the colour.
  SetTextColor(item.hDC, Colour(look::GradeColour(*session_.screen().grade)));
  const HGDIOBJ previous = SelectObject(item.hDC, grade_font_);
  DrawTextW(item.hDC, grade_word_.c_str(), static_cast<int>(grade_word_.size()), &text,
            DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(item.hDC, previous);
}

void PlayerWindow::DrawButton(const DRAWITEMSTRUCT& item) const {
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  // Windows hides focus cues until the keyboard is used; Tab shows them.
  const bool focused = (item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0;
  // Pressed comes before hover, because a button held down usually has the mouse over it as well.
  const std::uint32_t fill = pressed                        ? look::kButtonPressedColour
                             : hot_button_ == item.hwndItem ? look::kButtonHoverColour
                                                            : look::kButtonColour;
  const RECT& box = item.rcItem;
  // The corners outside the rounded shape stay visible, so they need the background first.
  FillRect(item.hDC, &box, BackgroundBrush());
  DrawRounded(item.hDC, box, Chrome(look::kButtonRadius, look::kMinButtonRadius), fill, true,
              focused ? Scaled(look::kFocusBorder) : 0, look::kFocusColour);
  DrawCaption(item, button_font_, look::kButtonTextColour);
}

void PlayerWindow::DrawKey(const DRAWITEMSTRUCT& item) const {
  const RECT& box = item.rcItem;
  FillRect(item.hDC, &box, BackgroundBrush());
  // Just an outline: the fill of 0 is not used, as filled is false.
  DrawRounded(item.hDC, box, Chrome(look::kKeyRadius, look::kMinKeyRadius), 0, false,
              Scaled(look::kKeyBorder), look::kKeyBorderColour);
  DrawCaption(item, key_font_, look::kKeyColour);
}

}  // namespace player::win32
