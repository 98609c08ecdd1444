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
  KillTimer(window_, kListRowsId);
  filling_list_ = false;
  laying_out_ = false;
  // The windows first, while what they draw from is still there.
  for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr;
       child = GetWindow(window_, GW_CHILD)) {
    DestroyWindow(child);
  }
  boxes_.reset();
  reading_view_.reset();
  list_view_.reset();
  list_ = list_key_ = list_title_ = list_rows_ = list_counts_ = nullptr;
  list_close_ = list_close_key_ = nullptr;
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
