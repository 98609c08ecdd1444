/*
 * Creates the help buttons with their key caps, handles their mouse and keyboard messages, and
 * places them upwards from a bottom edge. Buttons and caps travel as flat lists in which a button
 * is followed by its cap, and the measuring, wrapping and placing all rely on that order.
 * LayOutHelps measures the pieces, has them split into rows and passes each row to PlaceRow.
 * ButtonProc keeps the hover and focus state in PlayerWindow, where the drawing reads hot_button_.
 */
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/win32_subclass.h"
#include "player/list_look.h"
#include "player/player_look.h"
#include "player/win32/drawing.h"
#include "player/win32/player_window.h"
#include "player/win32/wide_text.h"
#include "player/window_layout.h"

// The helps under the rebus: the buttons with their key caps, how they behave under the mouse
// and the keyboard, and how they are placed in one row or two.
namespace player::win32 {

void PlayerWindow::CreateHelps() {
  // The game's own helps start hidden when there is no game; the other three pairs are visible
  // from the start.
  const DWORD game_shown = session_.HasGame() ? WS_VISIBLE : 0;
  help_ = CreateControl(L"BUTTON", Widen(look::kHelpCaption),
                        BS_OWNERDRAW | WS_TABSTOP | game_shown, kHelpId);
  help_key_ = CreateControl(L"STATIC", Widen(kHelpKeyName), SS_OWNERDRAW | game_shown, kHelpKeyId);
  show_solution_ = CreateControl(L"BUTTON", Widen(look::kShowSolutionCaption),
                                 BS_OWNERDRAW | WS_TABSTOP | game_shown, kShowSolutionId);
  show_solution_key_ =
      CreateControl(L"STATIC", Widen(kShowKeyName), SS_OWNERDRAW | game_shown, kShowSolutionKeyId);
  reading_help_ = CreateControl(L"BUTTON", Widen(look::kReadingHelpCaption),
                                BS_OWNERDRAW | WS_TABSTOP | WS_VISIBLE, kReadingHelpId);
  reading_help_key_ = CreateControl(L"STATIC", Widen(kReadingHelpKeyName),
                                    SS_OWNERDRAW | WS_VISIBLE, kReadingHelpKeyId);
  next_ = CreateControl(L"BUTTON", Widen(look::kNextCaption),
                        BS_OWNERDRAW | WS_TABSTOP | WS_VISIBLE, kNextId);
  next_key_ = CreateControl(L"STATIC", Widen(kNextKeyName), SS_OWNERDRAW | WS_VISIBLE, kNextKeyId);
  list_ = CreateControl(L"BUTTON", Widen(look::kListCaption),
                        BS_OWNERDRAW | WS_TABSTOP | WS_VISIBLE, kListId);
  list_key_ = CreateControl(L"STATIC", Widen(kListKeyName), SS_OWNERDRAW | WS_VISIBLE, kListKeyId);
  for (const HWND button : {help_, show_solution_, reading_help_, next_, list_}) {
    // The buttons keep a bare pointer to this window, so it must stay alive and in place as long
    // as they do.
    platform::Subclass(button, ButtonProc, reinterpret_cast<LONG_PTR>(this));
  }
}

// Lets the user go on typing the answer while a button has the keyboard. False means the character
// was not taken and the button should get it, as with an open panel, a panel's close button or a
// character not meant for the boxes.
bool PlayerWindow::TypeIntoBoxes(HWND button, wchar_t unit) {
  if (boxes_ == nullptr || PanelOpen() || button == reading_close_ || button == list_close_ ||
      !GoesToTheBoxes(unit)) {
    return false;
  }
  chosen_button_ = nullptr;
  SetFocus(boxes_->handle());
  // Passed on directly, since this character was sent to the button and moving the focus would not
  // bring it to the boxes.
  boxes_->Type(unit);
  return true;
}

LRESULT PlayerWindow::ButtonProc(HWND button, UINT message, WPARAM wparam, LPARAM lparam,
                                 LONG_PTR self_data) {
  auto* self = reinterpret_cast<PlayerWindow*>(self_data);
  switch (message) {
    case WM_MOUSEMOVE:
      // Mouse moves come in a stream, so work is done just on entering another button: the old one
      // is repainted without its hover colour and the new one with it.
      if (self->hot_button_ != button) {
        if (self->hot_button_ != nullptr) InvalidateRect(self->hot_button_, nullptr, FALSE);
        self->hot_button_ = button;
        TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, button, 0};
        // Windows sends WM_MOUSELEAVE once per request, so it is asked for again on each entry.
        TrackMouseEvent(&leave);
        InvalidateRect(button, nullptr, FALSE);
      }
      break;
    case WM_MOUSELEAVE:
      // The next button may have become the hot one before this message arrives, and must not be
      // cleared by the one left behind.
      if (self->hot_button_ == button) self->hot_button_ = nullptr;
      InvalidateRect(button, nullptr, FALSE);
      break;
    case WM_SETCURSOR:
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      // Ends the handling here, so that the default cursor does not replace the hand.
      return TRUE;
    case WM_CHAR:
      if (self->TypeIntoBoxes(button, static_cast<wchar_t>(wparam))) return 0;
      break;
    case WM_LBUTTONDOWN:
      // Noted before the original procedure runs, as that gives the focus to the button.
      self->focus_before_click_ = GetFocus();
      break;
    case WM_LBUTTONUP: {
      // A click leaves the keyboard where it was, in the boxes most often.
      const LRESULT result = platform::CallOriginal(button, message, wparam, lparam);
      // Taken and cleared together, so a later release without a press on a button finds nothing
      // to restore.
      const HWND before = std::exchange(self->focus_before_click_, nullptr);
      if (before != nullptr && before != button && IsWindow(before) && IsWindowVisible(before)) {
        SetFocus(before);
      } else if (GetFocus() == button) {
        // Kept by the button, the keyboard is there because the user put it there.
        self->chosen_button_ = button;
      }
      return result;
    }
  }
  return platform::CallOriginal(button, message, wparam, lparam);
}

// The text plus its padding on both sides; a key cap also counts its border, which is drawn inside
// the box. A cap's text 10 wide, with padding 4 and a border of 1, gives 10 + 2 * (4 + 1) = 20.
SIZE PlayerWindow::PieceSize(HWND control, bool key) const {
  SIZE size = TextSize(control, key ? key_font_ : button_font_);
  if (key) {
    const int edge = Scaled(look::kKeyBorder);
    size.cx += 2 * (Chrome(look::kKeyPaddingX, look::kMinKeyPaddingX) + edge);
    size.cy += 2 * (Chrome(look::kKeyPaddingY, look::kMinKeyPaddingY) + edge);
  } else {
    size.cx += 2 * Chrome(look::kButtonPaddingX, look::kMinButtonPaddingX);
    size.cy += 2 * Chrome(look::kButtonPaddingY, look::kMinButtonPaddingY);
  }
  return size;
}

std::vector<SIZE> PlayerWindow::PieceSizes(std::span<const HWND> pairs) const {
  std::vector<SIZE> sizes;
  // Odd places are the key caps, which have their own font and padding.
  for (std::size_t i = 0; i < pairs.size(); ++i) sizes.push_back(PieceSize(pairs[i], i % 2 == 1));
  return sizes;
}

HelpGaps PlayerWindow::Gaps() const { return {Scaled(look::kKeyGap), Chrome(look::kHelpSpacing)}; }

// Puts one row with its lower edge at bottom and returns its top, from which the row above is
// placed. The row is as high as its tallest piece.
int PlayerWindow::PlaceRow(std::span<const HWND> pairs, std::span<const SIZE> sizes, int left,
                           int bottom, int width) const {
  std::vector<int> widths;
  int row_height = 0;
  for (const SIZE& size : sizes) {
    widths.push_back(size.cx);
    row_height = std::max(row_height, static_cast<int>(size.cy));
  }
  const int top = bottom - row_height;
  const std::vector<int> lefts = HelpRowLefts(widths, Gaps(), left, width);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // Lower pieces are centred in the row: a cap 24 high in a row of 40 starts 8 below the top.
    MoveWindow(pairs[i], lefts[i], top + (row_height - sizes[i].cy) / 2, sizes[i].cx, sizes[i].cy,
               TRUE);
  }
  return top;
}

int PlayerWindow::LayOutHelps(int left, int bottom, int width) {
  const std::array<HWND, 10> all = {
      help_, help_key_, show_solution_, show_solution_key_, reading_help_, reading_help_key_,
      next_, next_key_, list_,          list_key_};
  // The game's helps on a row of their own while it goes on; the ways round it always.
  const bool helps = session_.HelpsShown();
  // The last six are the three pairs that stay when the game's helps are not shown; the order of
  // the array above matters for this.
  const std::span<const HWND> pairs =
      helps ? std::span<const HWND>(all) : std::span<const HWND>(all).last(6);
  // Counted in pairs, not controls: 2 and 3 make the ten controls, 0 and 3 the six.
  const std::array<std::size_t, 2> groups = {helps ? 2u : 0u, 3u};
  // Each piece measured once, in its font, for the wrapping and the placing alike.
  const std::vector<SIZE> sizes = PieceSizes(pairs);
  std::vector<int> widths;
  for (const SIZE& size : sizes) widths.push_back(size.cx);
  const std::vector<std::size_t> rows = HelpRowPairs(widths, groups, Gaps(), width);
  const std::span<const SIZE> measured(sizes);
  // From the last row up.
  std::size_t end = pairs.size();
  int top = bottom;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    // Rows are counted in pairs, so twice as many controls. With rows of 2 and 3 pairs, the last
    // row takes controls 4 to 9 and the first takes 0 to 3.
    const std::size_t first = end - 2 * *row;
    // The gap goes between rows, so none is left under the last one.
    if (row != rows.rbegin()) top -= Chrome(look::kHelpRowGap, look::kMinHelpRowGap);
    top = PlaceRow(pairs.subspan(first, 2 * *row), measured.subspan(first, 2 * *row), left, top,
                   width);
    end = first;
  }
  return top;
}

}  // namespace player::win32
