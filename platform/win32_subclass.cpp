#include "platform/win32_subclass.h"

namespace platform {
namespace {

// A hook rides in the window's user data, which the system's own controls leave to the
// program. A window property would do as well, but reading one is a round trip to the window
// server under wine, and the hook is read for every message the control gets.
struct Hook {
  WNDPROC original;
  SubclassProcedure procedure;
  LONG_PTR data;
};

Hook* HookOf(HWND window) {
  return reinterpret_cast<Hook*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK Trampoline(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Hook* hook = HookOf(window);
  if (hook == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    // The last message: the window gets its own procedure back for it.
    const WNDPROC original = hook->original;
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    delete hook;
    return CallWindowProcW(original, window, message, wparam, lparam);
  }
  return hook->procedure(window, message, wparam, lparam, hook->data);
}

}  // namespace

void Subclass(HWND window, SubclassProcedure procedure, LONG_PTR data) {
  auto* hook = new Hook{nullptr, procedure, data};
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(hook));
  hook->original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Trampoline)));
}

LRESULT CallOriginal(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return CallWindowProcW(HookOf(window)->original, window, message, wparam, lparam);
}

}  // namespace platform
