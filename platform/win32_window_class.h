#pragma once

#include <windows.h>

#include <system_error>

// Windows only: the windows of the programs' own classes, each of which belongs to one object.
namespace platform {

// Registers a window class of this program, once: a class of that name registered before is
// kept as it is. Raises std::system_error when Windows refuses it.
inline void RegisterWindowClass(WNDCLASSEXW type) {
  type.cbSize = sizeof type;
  type.hInstance = GetModuleHandleW(nullptr);
  WNDCLASSEXW registered{};
  registered.cbSize = sizeof registered;
  if (GetClassInfoExW(type.hInstance, type.lpszClassName, &registered)) return;
  if (RegisterClassExW(&type) == 0) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                            "RegisterClassExW");
  }
}

// Hands a window's messages to the object it belongs to, for a window of an ANSI class as for
// one of a Unicode class: the object comes as the creation parameter with WM_NCCREATE and is
// given its window (Attach), takes every message after it (OnMessage), and lets the window go
// at WM_NCDESTROY (Detach), where it forgets every handle it held of it.
template <typename Owner>
LRESULT RouteToOwner(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const auto pass_on = IsWindowUnicode(window) ? DefWindowProcW : DefWindowProcA;
  if (message == WM_NCCREATE) {
    // The creation parameter stands first in the ANSI and the Unicode form alike.
    auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    owner->Attach(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
  }
  auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (owner == nullptr) return pass_on(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    owner->Detach();
    return pass_on(window, message, wparam, lparam);
  }
  return owner->OnMessage(message, wparam, lparam);
}

}  // namespace platform
