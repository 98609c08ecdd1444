#include <windows.h>

#include "player/win32/player_window.h"

// PROSSIMO in the Win32 player: the next rebus opened in this window, its controls made anew.
namespace player::win32 {

void PlayerWindow::NextRebus() {
  if (window_ == nullptr) return;
  if (session_.PressNext()) {
    Rebuild();
  } else {
    ShowOutcome();
  }
}

void PlayerWindow::Rebuild() {
  KillTimer(window_, kNumberId);
  // The windows first, while what they draw from is still there.
  for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr;
       child = GetWindow(window_, GW_CHILD)) {
    DestroyWindow(child);
  }
  boxes_.reset();
  reading_view_.reset();
  for (TextArea* area : {&puzzle_, &solution_}) {
    if (area->font != nullptr) DeleteObject(area->font);
    *area = TextArea{};
  }
  grade_ = nullptr;
  grade_word_.clear();
  reading_help_open_ = false;
  outcome_shown_ = false;
  focus_before_help_ = hot_button_ = chosen_button_ = focus_before_click_ = last_focus_ = nullptr;
  chrome_step_ = -1;
  CreateParts();
  ShowParts();
  if (boxes_ != nullptr) SetFocus(boxes_->handle());
  InvalidateRect(window_, nullptr, TRUE);
}

}  // namespace player::win32
