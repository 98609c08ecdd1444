// A stand-in player for the tests on Windows. It notes how it was started in its own folder:
// a line in starts.log, and the details of the last start in last-start.txt. When its folder
// holds a file "hold", it reports "running" and stays until "release" appears, then "done".
#include <windows.h>

#include <string>

#include "platform/own_path.h"

namespace {

void Append(const std::string& path, const std::string& text) {
  // Players of launches in a row may overlap: appends from each stay whole.
  const HANDLE file =
      CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// What follows the program's own name on its command line.
std::string Arguments() {
  const char* rest = GetCommandLineA();
  if (*rest == '"') {
    ++rest;
    while (*rest != '\0' && *rest != '"') ++rest;
    if (*rest == '"') ++rest;
  } else {
    while (*rest != '\0' && *rest != ' ' && *rest != '\t') ++rest;
  }
  while (*rest == ' ' || *rest == '\t') ++rest;
  return rest;
}

}  // namespace

int main() {
  const std::string program = platform::OwnExecutablePath();
  const std::string dir = program.substr(0, program.rfind('\\') + 1);

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  GetStartupInfoA(&startup);
  const bool maximized =
      (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 && startup.wShowWindow == SW_SHOWMAXIMIZED;
  char folder[MAX_PATH * 4] = {};
  GetCurrentDirectoryA(sizeof folder, folder);

  const std::string show = maximized ? "maximized" : "normal";
  const std::string details = "program=" + program + "\nfolder=" + folder +
                              "\narguments=" + Arguments() + "\nshow=" + show + "\n";
  const std::string details_temp = dir + "last-start.tmp";
  DeleteFileA(details_temp.c_str());
  Append(details_temp, details);
  MoveFileExA(details_temp.c_str(), (dir + "last-start.txt").c_str(), MOVEFILE_REPLACE_EXISTING);
  Append(dir + "starts.log", show + "\n");

  if (Exists(dir + "hold")) {
    Append(dir + "running", "");
    for (int i = 0; i < 2000 && !Exists(dir + "release"); ++i) Sleep(10);
    Append(dir + "done", "");
  }
  return 0;
}
