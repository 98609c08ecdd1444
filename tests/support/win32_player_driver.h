#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "player/win32/player_window.h"
#include "player/win32/wide_text.h"
#include "tests/support/player_driver.h"

namespace testing_support {

namespace win32_driver {

inline std::string Narrow(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size,
                      nullptr, nullptr);
  return narrow;
}

// A control's text as assistive tools ask for it, lines apart by "\n".
inline std::string Read(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  std::wstring lines;
  for (const wchar_t c : text) {
    if (c != L'\r') lines += c;
  }
  return Narrow(lines);
}

}  // namespace win32_driver

// The Win32 player's real window in the test process, driven with window messages and read as
// assistive tools read it.
class Win32Player : public PlayerDriver {
 public:
  static std::filesystem::path Samples();

  void Open(const player::WorkFile& work_file) override {
    window_.reset();
    window_ = std::make_unique<player::win32::PlayerWindow>(work_file);
    window_->Show(SW_SHOWNORMAL);
    Pump();
  }

  void Press(PlayerKey key) override {
    static const std::map<PlayerKey, UINT> keys = {
        {PlayerKey::kF1, VK_F1},        {PlayerKey::kF2, VK_F2},
        {PlayerKey::kF3, VK_F3},        {PlayerKey::kEscape, VK_ESCAPE},
        {PlayerKey::kEnter, VK_RETURN}, {PlayerKey::kSpace, VK_SPACE},
        {PlayerKey::kTab, VK_TAB},      {PlayerKey::kShiftTab, VK_TAB},
    };
    // Shift is held in the thread's key state, where the dialog keys look for it.
    BYTE state[256];
    GetKeyboardState(state);
    state[VK_SHIFT] = key == PlayerKey::kShiftTab ? 0x80 : 0;
    SetKeyboardState(state);
    const HWND target = KeyboardOwner();
    PostMessageW(target, WM_KEYDOWN, keys.at(key), 1);
    PostMessageW(target, WM_KEYUP, keys.at(key), 1 | static_cast<LPARAM>(0xC0000000));
    Pump();
    state[VK_SHIFT] = 0;
    SetKeyboardState(state);
  }

  void Type(const std::string& text) override {
    for (const wchar_t unit : player::win32::Widen(text)) {
      PostMessageW(KeyboardOwner(), WM_CHAR, unit, 1);
      Pump();
    }
  }

  void Click(PlayerPart part) override {
    const HWND control = Part(part);
    ASSERT_NE(control, nullptr);
    RECT box;
    GetClientRect(control, &box);
    const LPARAM where = MAKELPARAM(box.right / 2, box.bottom / 2);
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageW(control, WM_LBUTTONUP, 0, where);
    Pump();
  }

  bool Shown(PlayerPart part) override {
    return Part(part) != nullptr && IsWindowVisible(Part(part)) != FALSE;
  }

  bool Focused(PlayerPart part) override {
    return Part(part) != nullptr && GetFocus() == Part(part);
  }

  std::string Read(PlayerPart part) override {
    const HWND control = Part(part);
    if (control == nullptr) return {};
    // Screen readers name an edit control by the label just before it.
    if (part == PlayerPart::kReadingHelp) {
      return win32_driver::Read(GetWindow(control, GW_HWNDPREV)) + "\n" +
             win32_driver::Read(control);
    }
    return win32_driver::Read(control);
  }

  // The control draws itself into a bitmap, as it would on the screen.
  std::uint32_t EdgeColour(PlayerPart part) override {
    const HWND control = Part(part);
    if (control == nullptr) return 0;
    RECT box;
    GetClientRect(control, &box);
    const HDC screen = GetDC(control);
    const HDC drawn = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, box.right, box.bottom);
    const HGDIOBJ previous = SelectObject(drawn, bitmap);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(drawn), PRF_CLIENT);
    const COLORREF pixel = GetPixel(drawn, 1, box.bottom / 2);
    SelectObject(drawn, previous);
    DeleteObject(bitmap);
    DeleteDC(drawn);
    ReleaseDC(control, screen);
    return static_cast<std::uint32_t>(GetRValue(pixel)) << 16 |
           static_cast<std::uint32_t>(GetGValue(pixel)) << 8 | GetBValue(pixel);
  }

 private:
  HWND Part(PlayerPart part) const {
    static const std::map<PlayerPart, int> ids = {
        {PlayerPart::kBoxes, player::win32::kAnswerId},
        {PlayerPart::kHelpButton, player::win32::kHelpId},
        {PlayerPart::kShowSolutionButton, player::win32::kShowSolutionId},
        {PlayerPart::kReadingHelpButton, player::win32::kReadingHelpId},
        {PlayerPart::kReadingHelp, player::win32::kReadingHelpTextId},
        {PlayerPart::kReadingHelpClose, player::win32::kReadingHelpCloseId},
        {PlayerPart::kResult, player::win32::kResultId},
        {PlayerPart::kSolution, player::win32::kSolutionId},
        {PlayerPart::kReading, player::win32::kReadingId},
    };
    return GetDlgItem(window_->handle(), ids.at(part));
  }

  HWND KeyboardOwner() const {
    const HWND focus = GetFocus();
    return focus != nullptr ? focus : window_->handle();
  }

  void Pump() {
    while (window_->DispatchQueued()) {
    }
  }

  std::unique_ptr<player::win32::PlayerWindow> window_;
};

// The shipped rebuses, copied beside the test program by the build.
inline std::filesystem::path Win32Player::Samples() {
  std::array<wchar_t, MAX_PATH> program{};
  GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
  return std::filesystem::path(program.data()).parent_path() / L"samples";
}

}  // namespace testing_support
