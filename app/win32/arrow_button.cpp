/*
 * Provides a small child window that looks like a scroll arrow and repeats a step while held.
 * CreateArrowButton gives each window a heap-allocated Arrow, kept in its user data and deleted on
 * WM_NCDESTROY. A press runs on_press, captures the mouse, starts a timer and steps once; ticks
 * step again until release or loss of capture ends the hold.
 */
#include "app/win32/arrow_button.h"

#include <memory>

#include "app/digit_rules.h"
#include "app/guard.h"

namespace app {
namespace {

constexpr char kClassName[] = "VozzaliniArrowButton";
constexpr UINT_PTR kRepeatTimer = 1;

struct Arrow {
  bool up;
  bool held = false;
  ArrowActions actions;
};

Arrow* ArrowOf(HWND window) {
  return reinterpret_cast<Arrow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

void LetGo(HWND window, Arrow& arrow) {
  // ReleaseCapture below sends WM_CAPTURECHANGED, which calls this again. Since held is cleared
  // first, that inner call returns here.
  if (!arrow.held) return;
  arrow.held = false;
  KillTimer(window, kRepeatTimer);
  if (GetCapture() == window) ReleaseCapture();
  InvalidateRect(window, nullptr, TRUE);
}

void StepOrLetGo(HWND window, Arrow& arrow) {
  RunGuarded([&] {
    try {
      arrow.actions.step();
    } catch (...) {
      // The hold ends before the failure travels on to the guard, or the timer would go on
      // stepping while the failure is being shown.
      LetGo(window, arrow);
      throw;
    }
  });
}

void Paint(HWND window, const Arrow& arrow) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT box;
  GetClientRect(window, &box);
  DrawFrameControl(dc, &box, DFC_SCROLL,
                   (arrow.up ? DFCS_SCROLLUP : DFCS_SCROLLDOWN) | (arrow.held ? DFCS_PUSHED : 0));
  EndPaint(window, &paint);
}

LRESULT CALLBACK ArrowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Arrow* arrow = ArrowOf(window);
  switch (message) {
    case WM_NCCREATE:
      SetWindowLongPtrA(
          window, GWLP_USERDATA,
          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams));
      break;
    case WM_NCDESTROY:
      delete arrow;
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      break;
    case WM_PAINT:
      if (arrow != nullptr) Paint(window, *arrow);
      return 0;
    case WM_LBUTTONDOWN:
    // With CS_DBLCLKS the second of two quick presses arrives as a double click; handled as a
    // press, it steps too.
    case WM_LBUTTONDBLCLK:
      if (arrow == nullptr) return 0;
      RunGuarded([&] { arrow->actions.on_press(); });
      arrow->held = true;
      SetCapture(window);
      InvalidateRect(window, nullptr, TRUE);
      // Started before the step, so that a failing step can stop it through LetGo.
      SetTimer(window, kRepeatTimer, digit::kFirstRepeatMs, nullptr);
      StepOrLetGo(window, *arrow);
      return 0;
    case WM_TIMER:
      // A tick already queued can still arrive after KillTimer; the held test drops it.
      if (arrow == nullptr || wparam != kRepeatTimer || !arrow->held) return 0;
      // Setting the same timer id again replaces the first delay with the repeat interval.
      SetTimer(window, kRepeatTimer, digit::kRepeatMs, nullptr);
      StepOrLetGo(window, *arrow);
      return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
      if (arrow != nullptr) LetGo(window, *arrow);
      return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

void RegisterOnce(HINSTANCE instance) {
  static const bool registered = [instance] {
    WNDCLASSA type{};
    type.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    type.lpfnWndProc = ArrowProc;
    type.hInstance = instance;
    type.hCursor = LoadCursor(nullptr, IDC_ARROW);
    type.lpszClassName = kClassName;
    return RegisterClassA(&type) != 0;
  }();
  (void)registered;
}

}  // namespace

// The window comes back hidden and with no size, so the caller must place and show it. The result
// is null if it couldn't be created.
HWND CreateArrowButton(HWND parent, bool up, const char* name, ArrowActions actions) {
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE));
  RegisterOnce(instance);
  auto arrow = std::make_unique<Arrow>(Arrow{up, false, std::move(actions)});
  // The window's text is its name for screen readers.
  HWND window = CreateWindowExA(0, kClassName, name, WS_CHILD, 0, 0, 0, 0, parent, nullptr,
                                instance, arrow.get());
  if (window != nullptr) arrow.release();
  return window;
}

}  // namespace app
