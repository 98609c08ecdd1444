#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <string>

#include "platform/failure.h"
#include "platform/process.h"

namespace platform {
namespace {

using ShellExecuteFunction = decltype(&ShellExecuteExA);

// The shell is loaded when a player is first started, not with the program: it and the
// libraries it pulls in cost every start several milliseconds and nearly a megabyte.
ShellExecuteFunction ShellExecuteFromTheSystem() {
  static ShellExecuteFunction loaded = nullptr;
  if (loaded != nullptr) return loaded;
  char folder[MAX_PATH];
  const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  // By its full name in the system folder, never whichever copy the search order finds first.
  const HMODULE shell = LoadLibraryA((std::string(folder, length) + "\\shell32.dll").c_str());
  if (shell == nullptr) return nullptr;
  // Through the plain function type, the one cast between function types that says so.
  const auto any = reinterpret_cast<void (*)()>(GetProcAddress(shell, "ShellExecuteExA"));
  loaded = reinterpret_cast<ShellExecuteFunction>(any);
  return loaded;
}

}  // namespace

void StartProgram(const std::string& path, ShowState show, WindowHandle owner) {
  const ShellExecuteFunction shell_execute = ShellExecuteFromTheSystem();
  if (shell_execute == nullptr) throw CannotStartProgram(path);
  SHELLEXECUTEINFOA start{};
  start.cbSize = sizeof start;
  // The program says what failed, once; the shell shows no box of its own.
  start.fMask = SEE_MASK_FLAG_NO_UI;
  start.hwnd = static_cast<HWND>(owner);
  start.lpVerb = "open";
  start.lpFile = path.c_str();
  start.nShow = show == ShowState::Maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  if (!shell_execute(&start)) throw CannotStartProgram(path);
}

}  // namespace platform
