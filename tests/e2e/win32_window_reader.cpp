// Reads the windows of other programs the way an assistive tool does: every visible
// top-level window, then each one's controls with their class, text, place and state.
// Prints one line per window, fields separated by tabs:
//   top <handle> <class> <left> <top> <width> <height> <text>
//   child <parent handle> <class> <left> <top> <width> <height> <visible> <text>
//   focus <top-level handle> <class> <left> <top> <width> <height> <text>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string TextOf(HWND window) {
  char text[1024] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                      SMTO_ABORTIFHUNG, 2000, &copied);
  return text;
}

std::string ClassOf(HWND window) {
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

void Print(const char* kind, HWND owner, HWND window, bool with_state) {
  RECT box;
  GetWindowRect(window, &box);
  std::printf("%s\t%p\t%s\t%ld\t%ld\t%ld\t%ld", kind, static_cast<void*>(owner),
              ClassOf(window).c_str(), box.left, box.top, box.right - box.left,
              box.bottom - box.top);
  if (with_state) std::printf("\t%d", IsWindowVisible(window) ? 1 : 0);
  std::printf("\t%s\n", TextOf(window).c_str());
}

BOOL CALLBACK PrintChild(HWND child, LPARAM top) {
  Print("child", reinterpret_cast<HWND>(top), child, true);
  return TRUE;
}

BOOL CALLBACK PrintTop(HWND window, LPARAM) {
  if (!IsWindowVisible(window)) return TRUE;
  Print("top", window, window, false);
  EnumChildWindows(window, PrintChild, reinterpret_cast<LPARAM>(window));
  DWORD thread = GetWindowThreadProcessId(window, nullptr);
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  if (GetGUIThreadInfo(thread, &gui) && gui.hwndFocus != nullptr &&
      GetAncestor(gui.hwndFocus, GA_ROOT) == window) {
    Print("focus", window, gui.hwndFocus, false);
  }
  return TRUE;
}

}  // namespace

int main() {
  EnumWindows(PrintTop, 0);
  return 0;
}
