#pragma once

#include <windows.h>

namespace player::win32 {

// Hands a window's messages to the object it belongs to: the object comes as the creation
// parameter with WM_NCCREATE, takes every message after it through OnMessage, and lets the
// window go at WM_NCDESTROY through Detach, which forgets every handle it held of it.
template <typename Owner>
LRESULT RouteToOwner(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    owner->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
  }
  auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (owner == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    owner->Detach();
    return DefWindowProcW(window, message, wparam, lparam);
  }
  return owner->OnMessage(message, wparam, lparam);
}

}  // namespace player::win32
