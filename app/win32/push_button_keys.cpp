/*
 * Subclasses a push button so that Tab and Enter become messages to the form, whose handle travels
 * as the subclass data; other keys reach the button's own procedure.
 */
#include "app/win32/push_button_keys.h"

#include "platform/win32_subclass.h"

namespace app {
namespace {

LRESULT ButtonProc(HWND button, UINT message, WPARAM wparam, LPARAM lparam, LONG_PTR form) {
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTALLKEYS | DLGC_BUTTON;
    case WM_KEYDOWN:
      if (wparam == VK_TAB) {
        SendMessageA(reinterpret_cast<HWND>(form), WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0, FALSE);
        return 0;
      }
      if (wparam == VK_RETURN) {
        // The same notification a mouse click sends, so the form needs no separate case for Enter.
        SendMessageA(reinterpret_cast<HWND>(form), WM_COMMAND,
                     MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
        return 0;
      }
      break;
    case WM_CHAR:
      // The character that follows a key press already handled above.
      if (wparam == '\t' || wparam == '\r') return 0;
      break;
  }
  return platform::CallOriginal(button, message, wparam, lparam);
}

}  // namespace

void TakeButtonKeys(HWND button, HWND form) {
  platform::Subclass(button, ButtonProc, reinterpret_cast<LONG_PTR>(form));
}

}  // namespace app
