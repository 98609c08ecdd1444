#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include "platform/failure.h"
#include "platform/process.h"

namespace platform {

void StartProgram(const std::string& path, ShowState show, WindowHandle owner) {
  const HINSTANCE result =
      ShellExecuteA(static_cast<HWND>(owner), "open", path.c_str(), nullptr, nullptr,
                    show == ShowState::Maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  // Values up to 32 are the shell's error codes.
  if (reinterpret_cast<INT_PTR>(result) <= 32) throw CannotStartProgram(path);
}

}  // namespace platform
