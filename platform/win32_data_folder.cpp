#include <windows.h>
// After windows.h, which it needs.
#include <knownfolders.h>
#include <shlobj.h>

#include <string>

#include "platform/data_folder.h"
#include "platform/failure.h"
#include "platform/win32_wide.h"

namespace platform {
namespace {

// The roaming folder as the system names it in APPDATA for every program it starts: asking the
// shell instead loads its whole store of known folders, a good part of the player's start-up
// under wine. Only an absolute path is taken, on a drive or a network share.
std::string RoamingFromEnvironment() {
  wchar_t value[MAX_PATH + 1];
  const DWORD length = GetEnvironmentVariableW(L"APPDATA", value, MAX_PATH + 1);
  if (length < 3 || length > MAX_PATH) return {};
  const bool on_drive = value[1] == L':' && (value[2] == L'\\' || value[2] == L'/');
  const bool on_share = value[0] == L'\\' && value[1] == L'\\';
  return on_drive || on_share ? Utf8(value) : std::string();
}

std::string RoamingFromShell() {
  PWSTR roaming = nullptr;
  const HRESULT found = SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming);
  std::string folder = SUCCEEDED(found) && roaming != nullptr ? Utf8(roaming) : std::string();
  CoTaskMemFree(roaming);
  return folder;
}

}  // namespace

std::string UserDataFolder() {
  std::string folder = RoamingFromEnvironment();
  if (folder.empty()) folder = RoamingFromShell();
  if (folder.empty()) throw NoUserDataFolder();
  if (folder.back() != '\\') folder += '\\';
  return folder + "Vozzalini\\";
}

void MakeFolders(const std::string& path) {
  const std::wstring wide = Wide(path);
  // Each prefix that ends before a separator, then the whole path; drive roots and the
  // server parts of a network path already exist and refuse to be made.
  for (std::size_t end = wide.find_first_of(L"\\/", 1);;
       end = wide.find_first_of(L"\\/", end + 1)) {
    const std::wstring part = wide.substr(0, end);
    const DWORD attributes = GetFileAttributesW(part.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) CreateDirectoryW(part.c_str(), nullptr);
    if (end == std::wstring::npos) break;
  }
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    throw CannotCreateFolder(path);
  }
}

}  // namespace platform
