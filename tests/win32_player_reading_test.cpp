// How to read a rebus, in the Win32 player: the help on F3 and the reading of a finished rebus,
// the scenarios shared with the Qt player, over the real window driven with window messages.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "player/win32/player_window.h"
#include "player/win32/wide_text.h"
#include "tests/support/player_reading_scenarios.h"

namespace {

using player::win32::PlayerWindow;
using testing_support::PlayerKey;
using testing_support::PlayerPart;

std::string Narrow(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size,
                      nullptr, nullptr);
  return narrow;
}

// A control's text as assistive tools ask for it, lines apart by "\n".
std::string Read(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  std::wstring lines;
  for (const wchar_t c : text) {
    if (c != L'\r') lines += c;
  }
  return Narrow(lines);
}

class Win32Player : public testing_support::PlayerDriver {
 public:
  static std::filesystem::path Samples();

  void Open(const player::WorkFile& work_file) override {
    window_.reset();
    window_ = std::make_unique<PlayerWindow>(work_file);
    window_->Show(SW_SHOWNORMAL);
    Pump();
  }

  void Press(PlayerKey key) override {
    static const std::map<PlayerKey, UINT> keys = {
        {PlayerKey::kF2, VK_F2},        {PlayerKey::kF3, VK_F3},   {PlayerKey::kEscape, VK_ESCAPE},
        {PlayerKey::kEnter, VK_RETURN}, {PlayerKey::kTab, VK_TAB},
    };
    const HWND target = KeyboardOwner();
    PostMessageW(target, WM_KEYDOWN, keys.at(key), 1);
    PostMessageW(target, WM_KEYUP, keys.at(key), 1 | static_cast<LPARAM>(0xC0000000));
    Pump();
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
      return ::Read(GetWindow(control, GW_HWNDPREV)) + "\n" + ::Read(control);
    }
    return ::Read(control);
  }

 private:
  HWND Part(PlayerPart part) const {
    static const std::map<PlayerPart, int> ids = {
        {PlayerPart::kBoxes, player::win32::kAnswerId},
        {PlayerPart::kHelpButton, player::win32::kHelpId},
        {PlayerPart::kReadingHelpButton, player::win32::kReadingHelpId},
        {PlayerPart::kReadingHelp, player::win32::kReadingHelpTextId},
        {PlayerPart::kReadingHelpClose, player::win32::kReadingHelpCloseId},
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

  std::unique_ptr<PlayerWindow> window_;
};

// The shipped rebuses, copied beside the test program by the build.
std::filesystem::path Win32Player::Samples() {
  std::array<wchar_t, MAX_PATH> program{};
  GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
  return std::filesystem::path(program.data()).parent_path() / L"samples";
}

// What only Win32 has to say: the help's text is a read-only edit control that takes the
// keyboard, so that it is read, scrolled and selected as any text is.
TEST(ReadingHelpControlTest, IsAReadOnlyEditThatTakesTheKeyboard) {
  Win32Player player;
  player.Open(testing_support::SampleTwelve());
  player.Press(PlayerKey::kF3);
  const HWND text = GetFocus();
  ASSERT_EQ(GetDlgCtrlID(text), player::win32::kReadingHelpTextId);
  std::array<wchar_t, 16> kind{};
  GetClassNameW(text, kind.data(), static_cast<int>(kind.size()));
  EXPECT_EQ(_wcsicmp(kind.data(), L"EDIT"), 0);
  const LONG_PTR style = GetWindowLongPtrW(text, GWL_STYLE);
  for (const LONG_PTR flag : {ES_READONLY, ES_MULTILINE, WS_TABSTOP, WS_VSCROLL}) {
    EXPECT_EQ(style & flag, flag) << flag;
  }
}

}  // namespace

namespace testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, ReadingScenarios, Win32Player);
}  // namespace testing_support
