#include <windows.h>
// After windows.h, which it needs.
#include <knownfolders.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/data_folder.h"

namespace {

// The roaming folder as the shell names it, with the separator at its end.
std::wstring RoamingOfShell() {
  PWSTR roaming = nullptr;
  EXPECT_TRUE(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming)));
  std::wstring folder = roaming;
  CoTaskMemFree(roaming);
  if (folder.back() != L'\\') folder += L'\\';
  return folder;
}

std::string Narrow(const std::wstring& wide) {
  std::string narrow;
  for (const wchar_t c : wide) narrow += static_cast<char>(c);
  return narrow;
}

// APPDATA, which the system sets for every program it starts, names the folder when it is an
// absolute path; anything else there, or nothing, is passed over for the shell's own answer.
TEST(Win32UserDataFolder, IsVozzaliniInTheRoamingApplicationData) {
  const std::string shell = Narrow(RoamingOfShell()) + "Vozzalini\\";
  const struct {
    const wchar_t* app_data;  // null: not set
    std::string folder;
  } kCases[] = {
      {L"D:\\Users\\gioco\\Roaming", "D:\\Users\\gioco\\Roaming\\Vozzalini\\"},
      {L"D:\\Roaming\\", "D:\\Roaming\\Vozzalini\\"},
      {L"\\\\server\\users\\gioco", "\\\\server\\users\\gioco\\Vozzalini\\"},
      {L"Roaming", shell},
      {L"\\Roaming", shell},
      {L"", shell},
      {nullptr, shell},
  };
  wchar_t saved[MAX_PATH + 1];
  const DWORD saved_length = GetEnvironmentVariableW(L"APPDATA", saved, MAX_PATH + 1);
  ASSERT_GT(saved_length, 0u);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.app_data == nullptr ? "not set" : Narrow(c.app_data));
    SetEnvironmentVariableW(L"APPDATA", c.app_data);
    EXPECT_EQ(platform::UserDataFolder(), c.folder);
  }
  SetEnvironmentVariableW(L"APPDATA", saved);
  EXPECT_EQ(platform::UserDataFolder(),
            Narrow(saved) + (saved[saved_length - 1] == L'\\' ? "" : "\\") + "Vozzalini\\");
}

}  // namespace
