#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "platform/win32_subclass.h"
#include "player/player_look.h"
#include "player/win32/drawing.h"
#include "player/win32/player_window.h"
#include "player/win32/wide_text.h"
#include "rebus/conventions.h"

// The panel that says how a rebus is read, shown over the rebus: its title, the table and the
// button that closes it; opening it takes the keyboard there, closing gives it back.
namespace player::win32 {

void PlayerWindow::CreateReadingHelp() {
  // Screen readers name the table by the label just before it: the title.
  reading_title_ = CreateControl(L"STATIC", Widen(rebus::kHelpTitle), SS_CENTER | SS_NOPREFIX,
                                 kReadingHelpTitleId);
  reading_view_ = std::make_unique<ReadingHelpView>(window_, kReadingHelpTextId);
  reading_text_ = reading_view_->handle();
  reading_close_ = CreateControl(L"BUTTON", Widen(look::kCloseCaption), BS_OWNERDRAW | WS_TABSTOP,
                                 kReadingHelpCloseId);
  reading_close_key_ =
      CreateControl(L"STATIC", Widen(kCloseKeyName), SS_OWNERDRAW, kReadingHelpCloseKeyId);
  platform::Subclass(reading_close_, ButtonProc, reinterpret_cast<LONG_PTR>(this));
}

void PlayerWindow::ToggleReadingHelp() {
  if (window_ == nullptr) return;
  if (reading_help_open_) {
    CloseReadingHelp();
    return;
  }
  focus_before_help_ = FocusBeforePanel();
  reading_help_open_ = true;
  ShowParts();
  reading_view_->ScrollHome();
  SetFocus(reading_text_);
}

void PlayerWindow::CloseReadingHelp() {
  if (window_ == nullptr || !reading_help_open_) return;
  reading_help_open_ = false;
  ShowParts();
  GiveFocusBack();
}

HWND PlayerWindow::FocusBeforePanel() {
  // Opened in place of the other panel, this one gives the keyboard back where that one would.
  if (session_.ListOpen()) {
    session_.CloseList();
    return focus_before_help_;
  }
  if (reading_help_open_) {
    reading_help_open_ = false;
    return focus_before_help_;
  }
  // A click on the button has already taken the keyboard to it.
  return focus_before_click_ != nullptr ? focus_before_click_ : GetFocus();
}

void PlayerWindow::GiveFocusBack() {
  const HWND back = std::exchange(focus_before_help_, nullptr);
  if (back != nullptr && IsWindow(back) && IsWindowVisible(back)) {
    SetFocus(back);
  } else if (boxes_ != nullptr) {
    SetFocus(boxes_->handle());
  }
}

RECT PlayerWindow::PlacePanelFrame(HWND title, HWND close, HWND close_key, const RECT& client) {
  const int left = Chrome(look::kMarginX);
  const int width = std::max(0, static_cast<int>(client.right) - 2 * left);
  const int top = Chrome(look::kMarginY);
  const int spacing = Chrome(look::kSpacing);
  const int title_height = static_cast<int>(TextSize(title, help_title_font_).cy);
  MoveWindow(title, left, top, width, title_height, TRUE);
  const std::array<HWND, 2> row = {close, close_key};
  const int close_top = PlaceRow(row, PieceSizes(row), left,
                                 std::max(top, static_cast<int>(client.bottom) - top), width);
  const int room_top = top + title_height + spacing;
  return {left, room_top, left + width, std::max(room_top, close_top - spacing)};
}

void PlayerWindow::LayOutReadingHelp(const RECT& client) {
  const RECT room = PlacePanelFrame(reading_title_, reading_close_, reading_close_key_, client);
  MoveWindow(reading_text_, room.left, room.top, room.right - room.left, room.bottom - room.top,
             TRUE);
}

}  // namespace player::win32
