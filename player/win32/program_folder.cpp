#include "player/win32/program_folder.h"

#include <windows.h>

#include <string>
#include <system_error>

namespace player::win32 {

std::filesystem::path ProgramFolder() {
  // Paths may be longer than MAX_PATH; a full buffer means the name was cut.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) {
      throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                              "GetModuleFileNameW");
    }
    if (length < path.size()) {
      path.resize(length);
      return std::filesystem::path(path).parent_path();
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace player::win32
