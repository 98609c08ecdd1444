#pragma once

#include <windows.h>

#include <functional>

#include "player/diagram_layout.h"
#include "player/rebus_game.h"
#include "player/win32/window_owner.h"

namespace player::win32 {

// The diagram as rows of letter boxes that take the answer from the keyboard and the mouse.
// Its window text is the answer as typed, so that assistive tools read it; Enter asks the
// owner to check, and every change is reported so that it can update the rest.
class AnswerBoxes {
 public:
  // A child of parent, with the given id, before its own name label in z-order.
  AnswerBoxes(RebusGame& game, HWND parent, int id, int max_box_size);
  AnswerBoxes(const AnswerBoxes&) = delete;
  AnswerBoxes& operator=(const AnswerBoxes&) = delete;

  HWND handle() const { return window_; }
  // Where a box is drawn, in the boxes' client coordinates; empty when it is not laid out.
  RECT BoxRect(int box) const;

  std::function<void()> on_check;
  std::function<void()> on_changed;

  // Redraws and gives the window the text of the boxes.
  void Refresh();
  // A character as if typed here; what the game refuses changes nothing.
  void Type(char32_t c);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  // Forgets the window and every control of it, once it is destroyed.
  void Detach();
  void Attach(HWND window) { window_ = window; }
  friend LRESULT platform::RouteToOwner<AnswerBoxes>(HWND window, UINT message, WPARAM wparam,
                                                     LPARAM lparam);
  bool OnKey(WPARAM key);
  void Edited();
  void PlaceCaret() const;
  void Paint(HDC dc, const RECT& area) const;

  RebusGame& game_;
  int max_box_size_;
  HWND window_ = nullptr;
  DiagramLayout layout_;
  // The first half of a character beyond the first plane, waiting for its second.
  wchar_t high_surrogate_ = 0;
};

}  // namespace player::win32
