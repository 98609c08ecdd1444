/*
 * Wraps a system list box that its parent has drawn row by row. The list box itself holds the
 * rows' texts and the selection, which the methods reach by messages; the class keeps only the
 * handle, the font and two measures. Fit computes those measures and Draw places the columns by
 * them, so Fit must come before the first drawing. To refill the list, Clear and the calls to Add
 * go between Hold(true) and Hold(false).
 */
#include "player/win32/rebus_list_view.h"

#include <array>
#include <string>
#include <system_error>

#include "player/list_look.h"
#include "player/win32/colour.h"
#include "player/win32/drawing.h"
#include "player/win32/text_fit.h"
#include "player/win32/wide_text.h"

namespace player::win32 {

RebusListView::RebusListView(HWND parent, int id) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  // A screen reader names a list by the label just before it; this one is never shown.
  CreateWindowExW(0, L"STATIC", Widen(look::kListRowsName).c_str(), WS_CHILD | SS_NOPREFIX, 0, 0, 0,
                  0, parent, nullptr, instance, nullptr);
  // The parent gets WM_DRAWITEM for the rows, all of one height, and WM_COMMAND for selections and
  // double clicks. LBS_HASSTRINGS makes the list box keep the texts though it does not draw them;
  // without LBS_SORT, rows stay in the order added. LBS_NOINTEGRALHEIGHT keeps the height it is
  // given, even if the last row is cut.
  window_ = CreateWindowExW(0, L"LISTBOX", L"",
                            WS_CHILD | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED |
                                LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                            0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            instance, nullptr);
  if (window_ == nullptr) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                            "CreateWindowExW");
  }
}

RebusListView::~RebusListView() {
  // WM_SETFONT does not hand the font over to the control, so it is deleted here.
  if (font_ != nullptr) DeleteObject(font_);
}

void RebusListView::Fit(double scale, int dpi) {
  // Turns sizes at 96 dots per inch into the screen's: 16 pixels at 120 dpi become 20.
  const auto scaled = [dpi](int pixels) { return MulDiv(pixels, dpi, USER_DEFAULT_SCREEN_DPI); };
  if (font_ != nullptr) DeleteObject(font_);
  em_ = scaled(look::ChromePixels(look::kListRowPixelSize, scale, look::kMinHelpTextPixelSize));
  font_ = CreateTextFont(em_);
  padding_ = scaled(look::ChromePixels(look::kListRowPadding, scale, 1));
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  HDC dc = GetDC(window_);
  const int line = static_cast<int>(TextExtent(dc, font_, L"").cy);
  ReleaseDC(window_, dc);
  // One height serves all rows in a fixed owner-drawn list, so the index is 0. A line of 20 with a
  // padding of 4 gives rows of 28.
  SendMessageW(window_, LB_SETITEMHEIGHT, 0, line + 2 * padding_);
  InvalidateRect(window_, nullptr, TRUE);
}

void RebusListView::Clear() { SendMessageW(window_, LB_RESETCONTENT, 0, 0); }

std::size_t RebusListView::size() const {
  const LRESULT count = SendMessageW(window_, LB_GETCOUNT, 0, 0);
  // LB_ERR is negative and would turn into a huge size if it were cast.
  return count == LB_ERR ? 0 : static_cast<std::size_t>(count);
}

void RebusListView::Add(const std::string& text) {
  // The widened text lives only until this call returns, which is enough because LBS_HASSTRINGS
  // makes the list box copy it.
  SendMessageW(window_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(text).c_str()));
}

void RebusListView::Hold(bool held) {
  SendMessageW(window_, WM_SETREDRAW, held ? FALSE : TRUE, 0);
  // Turning redraw on again does not repaint what changed meanwhile, so the whole list is
  // invalidated. Each Hold(true) needs its Hold(false), or the list stays frozen.
  if (!held) InvalidateRect(window_, nullptr, TRUE);
}

int RebusListView::Chosen() const {
  const LRESULT chosen = SendMessageW(window_, LB_GETCURSEL, 0, 0);
  return chosen == LB_ERR ? -1 : static_cast<int>(chosen);
}

void RebusListView::Choose(int row) {
  // Asking for the row already chosen sends nothing, so the list keeps its scroll position. A row
  // of -1 clears the selection. LB_SETCURSEL sends the parent no LBN_SELCHANGE, so choosing from
  // code does not come back as a user's choice.
  if (row != Chosen()) SendMessageW(window_, LB_SETCURSEL, row, 0);
}

void RebusListView::Draw(const DRAWITEMSTRUCT& item, const ListRowCells& cells) const {
  const RECT& box = item.rcItem;
  const bool chosen = (item.itemState & ODS_SELECTED) != 0;
  // The whole row is filled first, which also wipes the earlier selection colour and focus frame.
  const HBRUSH fill = CreateSolidBrush(Colour(chosen ? look::kListChosenFill : look::kBackground));
  FillRect(item.hDC, &box, fill);
  DeleteObject(fill);
  SetBkMode(item.hDC, TRANSPARENT);
  const HGDIOBJ previous = SelectObject(item.hDC, font_);
  // The number and the grade keep their columns, whatever the words in them.
  const int number_right = box.left + padding_ + look::kListNumberColumnEms * em_;
  // Columns are counted in ems, so they widen with the font. With an em of 16, a padding of 4 and
  // columns of, say, 3 and 5 ems, the number ends at 52 and the grade at 132 from the row's left;
  // the state takes the rest.
  const int grade_right = number_right + look::kListGradeColumnEms * em_;
  const std::array<std::pair<const std::string*, RECT>, 3> texts = {{
      {&cells.number, {box.left + padding_, box.top, number_right, box.bottom}},
      {&cells.grade, {number_right, box.top, grade_right, box.bottom}},
      {&cells.state, {grade_right, box.top, box.right - padding_, box.bottom}},
  }};
  const std::array<std::uint32_t, 3> colours = {look::kListNumberColour, cells.grade_colour,
                                                cells.state_colour};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::wstring text = Widen(*texts[i].first);
    RECT room = texts[i].second;
    SetTextColor(item.hDC, Colour(colours[i]));
    // DT_VCENTER works only together with DT_SINGLELINE. Text too long for its column ends in an
    // ellipsis instead of running into the next, and an ampersand is drawn as it is.
    DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &room,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  // The DC belongs to the list box, and font_ must not stay selected in it when Fit deletes it.
  SelectObject(item.hDC, previous);
  // Where the keyboard is, once the keyboard is in use.
  if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0) {
    DrawRounded(item.hDC, box, 0, 0, false, 1, look::kFocusColour);
  }
}

}  // namespace player::win32
