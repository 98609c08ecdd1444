#include "platform/win32_subclass.h"

namespace platform {
namespace {

constexpr wchar_t kProperty[] = L"VozzaliniSubclass";

struct Hook {
  WNDPROC original;
  SubclassProcedure procedure;
  LONG_PTR data;
};

Hook* HookOf(HWND window) { return static_cast<Hook*>(GetPropW(window, kProperty)); }

LRESULT CALLBACK Trampoline(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Hook* hook = HookOf(window);
  if (hook == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    // The last message: the window gets its own procedure back for it.
    const WNDPROC original = hook->original;
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    RemovePropW(window, kProperty);
    delete hook;
    return CallWindowProcW(original, window, message, wparam, lparam);
  }
  return hook->procedure(window, message, wparam, lparam, hook->data);
}

}  // namespace

void Subclass(HWND window, SubclassProcedure procedure, LONG_PTR data) {
  auto* hook = new Hook{nullptr, procedure, data};
  SetPropW(window, kProperty, hook);
  hook->original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Trampoline)));
}

LRESULT CallOriginal(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return CallWindowProcW(HookOf(window)->original, window, message, wparam, lparam);
}

}  // namespace platform
