#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "player/player_look.h"
#include "player/progress_store.h"
#include "player/rebus_screen.h"
#include "player/win32/player_window.h"
#include "player/win32/text_fit.h"
#include "player/win32/wide_text.h"
#include "rebus/rebus_file.h"
#include "tests/support/player_game_scenarios.h"
#include "tests/support/player_lines_scenarios.h"
#include "tests/support/player_list_scenarios.h"
#include "tests/support/player_number_scenarios.h"
#include "tests/support/player_progress_scenarios.h"
#include "tests/support/player_round_scenarios.h"
#include "tests/support/player_screen_scenarios.h"
#include "tests/support/player_typing_scenarios.h"
#include "tests/support/read_rebus_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/win32_player_driver.h"

namespace {

using player::win32::PlayerWindow;
using rebus::RebusFileProblem;

// A fresh folder, with letters beyond ASCII in its name, removed afterwards.
class WorkFolder {
 public:
  WorkFolder() {
    static int made = 0;
    path_ = std::filesystem::temp_directory_path() /
            (L"Prova \u00e8 \u540d " + std::to_wstring(GetCurrentProcessId()) + L"-" +
             std::to_wstring(++made));
    std::filesystem::create_directories(path_);
  }
  ~WorkFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path WorkPath() const { return path_ / player::kWorkFileName; }

  void Write(const std::string& bytes) const {
    std::ofstream(WorkPath(), std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path path_;
};

rebus::RebusFile Load(const std::string& bytes) {
  WorkFolder folder;
  folder.Write(bytes);
  return testing_support::ReadRebusFile(folder.WorkPath());
}

std::wstring Text(HWND control) {
  std::array<wchar_t, 4096> text{};
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, 5000, &copied);
  return std::wstring(text.data(), copied);
}

RECT WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class PlayerWindowTest : public testing::Test {
 protected:
  // A record of the test's own, so that nothing it plays is found solved by the next.
  player::ProgressStore Progress() const { return player::ProgressStore(data_.path()); }
  static HWND Control(const PlayerWindow& window, int id) {
    return GetDlgItem(window.handle(), id);
  }
  static bool Visible(const PlayerWindow& window, int id) {
    return IsWindowVisible(Control(window, id)) != FALSE;
  }

  static void Pump(PlayerWindow& window) {
    while (window.DispatchQueued()) {
    }
  }

  // A key pressed and released in the target window, with the modifier held down as the
  // thread's keyboard state says.
  static void Press(PlayerWindow& window, HWND target, UINT key, BYTE modifier = 0) {
    std::array<BYTE, 256> saved{};
    GetKeyboardState(saved.data());
    std::array<BYTE, 256> held = saved;
    if (modifier != 0) held[modifier] = 0x80;
    SetKeyboardState(held.data());
    const bool alt = modifier == VK_MENU;
    const LPARAM down = 1 | (alt ? 1 << 29 : 0);
    PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, down);
    PostMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, key, down | static_cast<LPARAM>(0xC0000000));
    Pump(window);
    SetKeyboardState(saved.data());
  }

  // Characters as the keyboard sends them, in UTF-16 units, to where the keyboard is.
  static void Type(PlayerWindow& window, const std::wstring& text) {
    for (const wchar_t unit : text) PostMessageW(GetFocus(), WM_CHAR, unit, 1);
    Pump(window);
  }

  static void ClickAt(PlayerWindow& window, HWND control, POINT at) {
    const LPARAM where = MAKELPARAM(at.x, at.y);
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageW(control, WM_LBUTTONUP, 0, where);
    Pump(window);
  }

  static void Click(PlayerWindow& window, HWND control) {
    RECT box;
    GetClientRect(control, &box);
    ClickAt(window, control, {box.right / 2, box.bottom / 2});
  }

 private:
  testing_support::TempDir data_{"vozzalini-progress"};
};

struct SpaceCase {
  const char* name;
  int focused_id;  // 0 for the window itself
};

class SpaceTest : public PlayerWindowTest, public testing::WithParamInterface<SpaceCase> {};

// The blank belongs to the answer now: it never gives the solution away.
TEST_P(SpaceTest, DoesNotShowTheSolution) {
  PlayerWindow window(player::Session(Load("DA S DA\n---\nSTRADA\n"), Progress()));
  window.Show(SW_SHOWNORMAL);
  Pump(window);
  const HWND target =
      GetParam().focused_id == 0 ? window.handle() : Control(window, GetParam().focused_id);
  Press(window, target, VK_SPACE);
  EXPECT_FALSE(Visible(window, player::win32::kSolutionId));
  EXPECT_EQ(Text(Control(window, player::win32::kSolutionId)), L"");
  EXPECT_EQ(Text(Control(window, player::win32::kAnswerId)), L"______");
  EXPECT_TRUE(Visible(window, player::win32::kShowSolutionId));
}

INSTANTIATE_TEST_SUITE_P(Focus, SpaceTest,
                         testing::Values(SpaceCase{"OnTheWindow", 0},
                                         SpaceCase{"OnTheHelpKeyCap", player::win32::kHelpKeyId}),
                         [](const testing::TestParamInfo<SpaceCase>& info) {
                           return info.param.name;
                         });

// What only the Windows player has to say of the game, on a rebus with a diagram line; the
// game itself is in the scenarios shared with the Qt player, at the end.
class GameTest : public PlayerWindowTest {
 protected:
  GameTest()
      : window_(player::Session(Load("QUALC 1   3 MA\r\n\r\n(8 5)\r\n---\r\nQUALCUNO TREMA\r\n"),
                                Progress())) {}

  void SetUp() override {
    window_.Show(SW_SHOWNORMAL);
    Pump(window_);
    ASSERT_NE(window_.boxes(), nullptr);
  }

  HWND Get(int id) const { return Control(window_, id); }
  HWND Boxes() const { return Get(player::win32::kAnswerId); }
  void Type(const std::wstring& text) { PlayerWindowTest::Type(window_, text); }
  // Keys go where the keyboard is.
  void Press(UINT key) { PlayerWindowTest::Press(window_, GetFocus(), key); }

  PlayerWindow window_;
};

// Screen readers name a control by the label just before it: the boxes' is never shown.
TEST_F(GameTest, TheDiagramNamesTheBoxesFromAHiddenLabelBeforeThem) {
  const HWND label = GetWindow(Boxes(), GW_HWNDPREV);
  std::array<wchar_t, 16> kind{};
  GetClassNameW(label, kind.data(), static_cast<int>(kind.size()));
  EXPECT_EQ(_wcsicmp(kind.data(), L"STATIC"), 0);
  EXPECT_EQ(Text(label), L"Risposta (8 5)");
  EXPECT_FALSE(IsWindowVisible(label));
  EXPECT_NE(GetWindowLongPtrW(Boxes(), GWL_STYLE) & WS_TABSTOP, 0);
}

// The captions are in capitals, each key cap beside its button, on the same row.
TEST_F(GameTest, ButtonsHaveTheirCaptionsAndKeyCapsBeside) {
  EXPECT_EQ(Text(Get(player::win32::kHelpId)), L"AIUTO");
  EXPECT_EQ(Text(Get(player::win32::kShowSolutionId)), L"MOSTRA SOLUZIONE");
  const RECT help = WindowRect(Get(player::win32::kHelpId));
  const RECT key = WindowRect(Get(player::win32::kHelpKeyId));
  EXPECT_GE(key.left, help.right);
  EXPECT_LT(key.top, help.bottom);
  EXPECT_GT(key.bottom, help.top);
}

// The column still fits in the window once solved, solution and all.
TEST_F(GameTest, SolvedColumnStillFitsTheWindow) {
  Type(L"qualcuno trema");
  Press(VK_RETURN);
  ASSERT_EQ(Text(Get(player::win32::kResultId)), L"RISOLTO");
  RECT client;
  GetClientRect(window_.handle(), &client);
  const RECT solution = WindowRect(Get(player::win32::kSolutionId));
  POINT bottom{0, solution.bottom};
  ScreenToClient(window_.handle(), &bottom);
  EXPECT_LE(bottom.y, client.bottom);
  EXPECT_GT(solution.bottom, solution.top);
}

// The caret, which magnifiers and screen readers follow, stands on the box clicked, and moves
// on with typing; the click gives the boxes the keyboard even from nowhere.
TEST_F(GameTest, TheCaretStandsOnTheBoxClicked) {
  const RECT box = window_.boxes()->BoxRect(9);
  ASSERT_GT(box.right, box.left);
  SetFocus(window_.handle());
  SetFocus(nullptr);
  ClickAt(window_, Boxes(), {(box.left + box.right) / 2, (box.top + box.bottom) / 2});
  EXPECT_EQ(GetFocus(), Boxes());
  POINT caret{};
  GetCaretPos(&caret);
  EXPECT_EQ(caret.x, box.left);
  EXPECT_EQ(caret.y, box.top);
  Type(L"R");
  EXPECT_EQ(Text(Boxes()), L"________ _R___");
  const RECT next = window_.boxes()->BoxRect(10);
  GetCaretPos(&caret);
  EXPECT_EQ(caret.x, next.left);
}

TEST_F(PlayerWindowTest, WindowKeepsItsSmallestSize) {
  PlayerWindow window(player::Session(Load("DA S DA\n"), Progress()));
  window.Show(SW_SHOWNORMAL);
  SetWindowPos(window.handle(), nullptr, 0, 0, 50, 50, SWP_NOZORDER | SWP_NOMOVE);
  Pump(window);
  RECT client;
  GetClientRect(window.handle(), &client);
  EXPECT_EQ(client.right, player::look::kMinWidth);
  EXPECT_EQ(client.bottom, player::look::kMinHeight);
}

std::wstring Repeated(const std::wstring& piece, int times) {
  std::wstring text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

struct FitCase {
  const char* name;
  std::wstring text;
  SIZE area;
  player::TextKind kind;
  player::Breaking breaking;
};

class FitTextTest : public testing::TestWithParam<FitCase> {};

// The characters the lines show, blanks left out, in order.
std::wstring Shown(const std::wstring& text, const player::win32::TextLayout& layout) {
  std::wstring shown;
  for (const player::TextRow& line : layout.lines) {
    for (std::size_t i = line.begin; i < line.end; ++i) {
      if (text[i] != L' ') shown += text[i];
    }
  }
  return shown;
}

std::wstring WithoutBlanks(const std::wstring& text) {
  std::wstring kept;
  for (const wchar_t c : text) {
    if (c != L' ' && c != L'\n') kept += c;
  }
  return kept;
}

// The text set at a size with a breaking, in a memory device context.
player::win32::TextLayout LayOutAt(HDC dc, const FitCase& fit_case, int pixel_size,
                                   player::Breaking breaking) {
  const HFONT font = player::win32::CreateTextFont(pixel_size);
  const HGDIOBJ previous = SelectObject(dc, font);
  const player::win32::TextLayout layout = player::win32::LayOutText(
      dc, fit_case.text, fit_case.area.cx, breaking, fit_case.kind, fit_case.area.cy);
  SelectObject(dc, previous);
  DeleteObject(font);
  return layout;
}

bool Fits(const player::win32::TextLayout& layout, SIZE area) {
  return layout.complete && layout.size.cx <= area.cx && layout.size.cy <= area.cy;
}

TEST_P(FitTextTest, NothingIsCutOffAndNothingLargerFits) {
  const FitCase& fit_case = GetParam();
  HDC dc = CreateCompatibleDC(nullptr);
  const player::win32::TextLayout layout =
      player::win32::FitText(dc, fit_case.text, fit_case.area, 400, fit_case.kind);
  EXPECT_TRUE(Fits(layout, fit_case.area));
  EXPECT_EQ(Shown(fit_case.text, layout), WithoutBlanks(fit_case.text));
  EXPECT_EQ(layout.breaking, fit_case.breaking);
  // A row is marked exactly where a rebus line goes on in the next one.
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const bool goes_on =
        i + 1 < layout.lines.size() &&
        fit_case.text.find(L'\n', layout.lines[i].end) >= layout.lines[i + 1].begin;
    EXPECT_EQ(layout.lines[i].marked, goes_on && fit_case.kind == player::TextKind::kLines) << i;
  }
  if (fit_case.kind == player::TextKind::kLines && fit_case.breaking != player::Breaking::kNone) {
    // Lines are broken only where the smallest readable size does not hold them whole.
    EXPECT_LE(layout.pixel_size, player::look::kMinPixelSize);
    EXPECT_FALSE(Fits(LayOutAt(dc, fit_case, player::look::kMinPixelSize, player::Breaking::kNone),
                      fit_case.area));
  }
  // Breaks at the smallest readable size are taken there, larger sizes untried.
  const bool broken_at_the_smallest = fit_case.kind == player::TextKind::kLines &&
                                      fit_case.breaking != player::Breaking::kNone &&
                                      layout.pixel_size == player::look::kMinPixelSize;
  if (layout.pixel_size < 400 && !broken_at_the_smallest) {
    EXPECT_FALSE(
        Fits(LayOutAt(dc, fit_case, layout.pixel_size + 1, layout.breaking), fit_case.area));
  }
  DeleteDC(dc);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FitTextTest,
    testing::Values(
        FitCase{
            "ShortLine", L"STRADA", {600, 300}, player::TextKind::kLines, player::Breaking::kNone},
        FitCase{"Lines",
                L"NESS 1   \u00c8   \u00d7 FETTO\nDA 7 MBRE   A 9 MBRE",
                {600, 300},
                player::TextKind::kLines,
                player::Breaking::kNone},
        FitCase{"LeadingBlanksKept",
                L"  M   I  \n\nMI",
                {300, 200},
                player::TextKind::kLines,
                player::Breaking::kNone},
        FitCase{"LongLineShrinks",
                L"QUALC 1   3 MA   DA 7 MBRE   A 9 MBRE",
                {300, 300},
                player::TextKind::kLines,
                player::Breaking::kNone},
        FitCase{"ManyLines",
                Repeated(L"DA S DA\n", 40),
                {800, 600},
                player::TextKind::kLines,
                player::Breaking::kNone},
        FitCase{"LongWord",
                std::wstring(2000, L'A'),
                {600, 400},
                player::TextKind::kLines,
                player::Breaking::kAnywhere},
        FitCase{"LongWordInText",
                L"UNO " + std::wstring(300, L'M') + L" DUE",
                {300, 200},
                player::TextKind::kLines,
                player::Breaking::kAnywhere},
        FitCase{"LongLineAmongShortOnes",
                L"DA S DA\n" + Repeated(L"DA SETTEMBRE A NOVEMBRE ", 10) + L"\nTA EN TA",
                {300, 400},
                player::TextKind::kLines,
                player::Breaking::kAnywhere},
        FitCase{"Sentence",
                L"Nessun rebus da mostrare: il file vozzalino.txt \u00e8 troppo grande.",
                {300, 200},
                player::TextKind::kProse,
                player::Breaking::kAtBlanks},
        FitCase{"SentenceWithALongWord",
                L"UNO " + std::wstring(300, L'M') + L" DUE",
                {300, 200},
                player::TextKind::kProse,
                player::Breaking::kAnywhere}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

struct TooLargeCase {
  const char* name;
  std::wstring text;
  SIZE area;
};

class TooLargeTextTest : public testing::TestWithParam<TooLargeCase> {};

// Not even the last resort holds it all: drawn at it, from the start, as far as the room goes.
TEST_P(TooLargeTextTest, ShowsItsBeginningAtTheLastResort) {
  const TooLargeCase& too_large = GetParam();
  HDC dc = CreateCompatibleDC(nullptr);
  const player::win32::TextLayout layout =
      player::win32::FitText(dc, too_large.text, too_large.area, 400, player::TextKind::kLines);
  DeleteDC(dc);
  EXPECT_EQ(layout.pixel_size, player::look::kLastResortPixelSize);
  EXPECT_EQ(layout.breaking, player::Breaking::kAnywhere);
  ASSERT_FALSE(layout.lines.empty());
  const std::wstring shown = Shown(too_large.text, layout);
  EXPECT_FALSE(shown.empty());
  EXPECT_TRUE(WithoutBlanks(too_large.text).starts_with(shown));
  EXPECT_LE(layout.size.cy, too_large.area.cy + layout.line_height);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TooLargeTextTest,
    testing::Values(TooLargeCase{"TinyArea", L"DA S DA", {20, 8}},
                    TooLargeCase{"ManyWords", Repeated(L"DA 7 MBRE ", 3000), {800, 600}},
                    TooLargeCase{"LargestWorkFile",
                                 Repeated(L"CA NE ", rebus::kMaxRebusFileBytes / 6),
                                 {1024, 768}}),
    [](const testing::TestParamInfo<TooLargeCase>& info) { return info.param.name; });

// The rebus's lines read off the real window, opened on the work file and its client area sized
// as asked.
struct Win32PuzzleLines {
  static testing_support::ShownPuzzle Show(const rebus::RebusFile& work_file, int width,
                                           int height) {
    testing_support::Win32Player player;
    player.Open(work_file);
    if (width > 0) player.Resize(width, height);
    return player.Puzzle();
  }
  static std::filesystem::path Samples() { return testing_support::Win32Player::Samples(); }
};

struct ShowCase {
  const char* name;
  int show_command;
  bool maximised;
  bool minimised;
};

class ShowCommandTest : public PlayerWindowTest, public testing::WithParamInterface<ShowCase> {};

TEST_P(ShowCommandTest, IsFollowed) {
  PlayerWindow window(player::Session(Load("DA S DA\n"), Progress()));
  window.Show(GetParam().show_command);
  Pump(window);
  EXPECT_TRUE(IsWindowVisible(window.handle()));
  EXPECT_EQ(IsZoomed(window.handle()) != FALSE, GetParam().maximised);
  EXPECT_EQ(IsIconic(window.handle()) != FALSE, GetParam().minimised);
}

INSTANTIATE_TEST_SUITE_P(Commands, ShowCommandTest,
                         testing::Values(ShowCase{"Maximised", SW_SHOWMAXIMIZED, true, false},
                                         ShowCase{"Normal", SW_SHOWNORMAL, false, false},
                                         ShowCase{"Minimised", SW_SHOWMINNOACTIVE, false, true}),
                         [](const testing::TestParamInfo<ShowCase>& info) {
                           return info.param.name;
                         });

struct FullScreenCase {
  const char* name;
  int show_command;
};

class FullScreenTest : public PlayerWindowTest,
                       public testing::WithParamInterface<FullScreenCase> {};

// What only Windows has to say of full screen: the frame goes and comes back, and so does the
// placement the window is restored to; the rest is in the scenarios shared with the Qt player.
TEST_P(FullScreenTest, DropsTheFrameAndGivesItBackWithThePlacement) {
  PlayerWindow window(player::Session(Load("DA S DA\n---\nSTRADA\n"), Progress()));
  window.Show(GetParam().show_command);
  Pump(window);
  const HWND handle = window.handle();
  WINDOWPLACEMENT before{};
  before.length = sizeof before;
  GetWindowPlacement(handle, &before);

  Press(window, handle, 'F', VK_CONTROL);
  ASSERT_TRUE(window.IsFullScreen());
  EXPECT_EQ(GetWindowLongPtrW(handle, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);

  Press(window, handle, 'F', VK_CONTROL);
  ASSERT_FALSE(window.IsFullScreen());
  EXPECT_EQ(GetWindowLongPtrW(handle, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME),
            WS_CAPTION | WS_THICKFRAME);
  WINDOWPLACEMENT after{};
  after.length = sizeof after;
  GetWindowPlacement(handle, &after);
  EXPECT_EQ(after.showCmd, before.showCmd);
  EXPECT_TRUE(after.rcNormalPosition == before.rcNormalPosition);
}

INSTANTIATE_TEST_SUITE_P(From, FullScreenTest,
                         testing::Values(FullScreenCase{"Normal", SW_SHOWNORMAL},
                                         FullScreenCase{"Maximised", SW_SHOWMAXIMIZED}),
                         [](const testing::TestParamInfo<FullScreenCase>& info) {
                           return info.param.name;
                         });

struct WidenCase {
  const char* name;
  std::string utf8;
  std::wstring utf16;
};

class WidenTest : public testing::TestWithParam<WidenCase> {};

TEST_P(WidenTest, Converts) { EXPECT_EQ(player::win32::Widen(GetParam().utf8), GetParam().utf16); }

INSTANTIATE_TEST_SUITE_P(
    Texts, WidenTest,
    testing::Values(WidenCase{"Empty", "", L""}, WidenCase{"Ascii", "CA + NE", L"CA + NE"},
                    WidenCase{"Accents", "perch\xC3\xA9 \xC3\xA8", L"perch\u00e9 \u00e8"},
                    WidenCase{"Euro", "\xE2\x82\xAC", L"\u20ac"},
                    WidenCase{"BeyondTheFirstPlane", "\xF0\x9F\xA7\xA9", L"\U0001F9E9"}),
    [](const testing::TestParamInfo<WidenCase>& info) { return info.param.name; });

// The built program, started as the launcher starts it, from a folder that is not its own.
struct PlayerSearch {
  DWORD process_id;
  HWND found;
};

// A plain function: a lambda does not convert to the 32-bit callback's calling convention.
BOOL CALLBACK NotePlayerWindow(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<PlayerSearch*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  std::array<wchar_t, 64> name{};
  GetClassNameW(window, name.data(), static_cast<int>(name.size()));
  if (owner != search.process_id || std::wstring(name.data()) != L"VozzalinoPlayer") return TRUE;
  search.found = window;
  return FALSE;
}

HWND FindPlayerWindow(DWORD process_id) {
  PlayerSearch search{process_id, nullptr};
  EnumWindows(NotePlayerWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

TEST(ProgramTest, OpensMaximisedShowingTheWorkFileBesideIt) {
  const wchar_t* built = _wgetenv(L"VOZZALINO_EXE");
  ASSERT_NE(built, nullptr) << "VOZZALINO_EXE does not name the built player";
  WorkFolder folder;
  const std::filesystem::path program = folder.path() / L"vozzalino.exe";
  std::filesystem::copy_file(built, program);
  folder.Write("caff\xE8 + \x80\r\n---\r\nCAFF\xC8\r\n");

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWMAXIMIZED;
  PROCESS_INFORMATION process{};
  std::wstring command = L"\"" + program.wstring() + L"\"";
  ASSERT_TRUE(CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             nullptr, &startup, &process));
  WaitForInputIdle(process.hProcess, 20000);
  // The window is found as soon as it exists, and read once the program has shown it: the
  // first program of a wine session may take seconds between the two.
  HWND window = nullptr;
  const auto shown = [&] { return window != nullptr && IsWindowVisible(window); };
  for (int waited = 0; !shown() && waited < 20000; waited += 50) {
    if (window == nullptr) window = FindPlayerWindow(process.dwProcessId);
    if (!shown()) Sleep(50);
  }
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(IsWindowVisible(window));
  EXPECT_TRUE(IsZoomed(window));
  EXPECT_EQ(Text(window), L"Vozzalino - rebus");
  EXPECT_EQ(Text(GetDlgItem(window, player::win32::kPuzzleId)), L"caff\u00e8 + \u20ac");

  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 20000), WAIT_OBJECT_0);
  DWORD exit_code = 1;
  GetExitCodeProcess(process.hProcess, &exit_code);
  EXPECT_EQ(exit_code, 0u);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

}  // namespace

// The suites live in the scenarios' namespace; the front end is this file's.
namespace testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, PuzzleLinesTest, Win32PuzzleLines);
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, ScreenScenarios, Win32Player);
}  // namespace testing_support

// The game as the Qt player plays it: the keyboard among the boxes and the buttons, the helps
// in the result, and typing the answer and what answers it.
namespace testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, GameScenarios, Win32Player);
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, TypingScenarios, Win32Player);
}  // namespace testing_support

// What the Windows player remembers of the rebuses between its windows.
namespace testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, ProgressScenarios, Win32Player);
}  // namespace testing_support

// A round with one rebus: F2 asked twice, Escape, a fresh tally, nothing written unasked.
namespace testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, RoundScenarios, Win32Player);

// The rebus's number: found, shown, remembered, and none for a work file found nowhere.
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, NumberScenarios, Win32Player);

// I MIEI REBUS: the rows and their states, opening from the list, closing it, the buttons' rows.
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, ListScenarios, Win32Player);
}  // namespace testing_support
