// The same-form floor of the Win32 player's start-up: the player's window with its own controls
// (the fitted rebus, the grade's word, the answer boxes, the result, the hidden solution and
// reading, the game's helps and the ways round it on two rows with their key caps, the tally,
// and the hidden panel on reading), its title, icon, colours, fonts and chrome at the window's
// size, made in straight-line code. It reads the work file beside it and prepares the game, as
// the player must, and reads the bytes of the user's progress file bare, counting its lines for
// the tally, as the launcher's floor counts its folder bare; it reads the rebus under no
// convention, grades nothing, and parses and locks no record. What the player spends beyond
// this is its own.
#include <windows.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "player/list_look.h"
#include "player/player_look.h"
#include "player/rebus_game.h"
#include "player/shown_text.h"
#include "player/win32/answer_boxes.h"
#include "player/win32/colour.h"
#include "player/win32/drawing.h"
#include "player/win32/layout.h"
#include "player/win32/player_window.h"
#include "player/win32/program_folder.h"
#include "player/win32/reading_help_view.h"
#include "player/win32/text_fit.h"
#include "player/win32/wide_text.h"
#include "player/window_layout.h"
#include "player/work_file.h"
#include "rebus/conventions.h"
#include "rebus/rebus_file.h"

namespace {

using namespace player;
using namespace player::win32;

constexpr DWORD kFramedStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// What the window draws itself, at the sizes fixed before it is shown.
struct Drawn {
  int dpi = USER_DEFAULT_SCREEN_DPI;
  double scale = 1;
  HFONT button_font = nullptr;
  HFONT key_font = nullptr;
  HFONT grade_font = nullptr;
  HFONT puzzle_font = nullptr;
  std::wstring grade_word = L"MEDIO";
  std::wstring puzzle;
  TextLayout puzzle_layout;
  HWND reading = nullptr;
  HWND progress = nullptr;
  HWND title = nullptr;
} drawn;

int Scaled(int pixels) { return MulDiv(pixels, drawn.dpi, USER_DEFAULT_SCREEN_DPI); }

int Chrome(int pixels, int minimum = 0) {
  return Scaled(look::ChromePixels(pixels, drawn.scale, minimum));
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      FillRect(item.hDC, &item.rcItem, BackgroundBrush());
      if (item.CtlType == ODT_BUTTON) {
        DrawRounded(item.hDC, item.rcItem, Chrome(look::kButtonRadius, look::kMinButtonRadius),
                    look::kButtonColour, true, 0, look::kFocusColour);
        DrawCaption(item, drawn.button_font, look::kButtonTextColour);
      } else if (item.CtlID == kGradeId) {
        RECT text = item.rcItem;
        SetBkMode(item.hDC, TRANSPARENT);
        SetTextColor(item.hDC, Colour(look::GradeColour(rebus::Grade::kMedio)));
        const HGDIOBJ previous = SelectObject(item.hDC, drawn.grade_font);
        DrawTextW(item.hDC, drawn.grade_word.c_str(), static_cast<int>(drawn.grade_word.size()),
                  &text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(item.hDC, previous);
      } else if (item.CtlID == kPuzzleId) {
        SetBkMode(item.hDC, TRANSPARENT);
        SetTextColor(item.hDC, Colour(look::kPuzzleColour));
        const HGDIOBJ previous = SelectObject(item.hDC, drawn.puzzle_font);
        DrawLaidOutText(item.hDC, drawn.puzzle, drawn.puzzle_layout, item.rcItem);
        SelectObject(item.hDC, previous);
      } else if (item.CtlID != kSolutionId) {
        DrawRounded(item.hDC, item.rcItem, Chrome(look::kKeyRadius, look::kMinKeyRadius), 0, false,
                    Scaled(look::kKeyBorder), look::kKeyBorderColour);
        DrawCaption(item, drawn.key_font, look::kKeyColour);
      }
      return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
      const auto control = reinterpret_cast<HWND>(lparam);
      SetBkColor(reinterpret_cast<HDC>(wparam), Colour(look::kBackground));
      SetTextColor(reinterpret_cast<HDC>(wparam),
                   Colour(control == drawn.reading    ? look::kReadingColour
                          : control == drawn.progress ? look::kProgressColour
                          : control == drawn.title    ? look::kHelpTitleColour
                                                      : look::ResultColour(GameState::kPlaying)));
      return reinterpret_cast<LRESULT>(BackgroundBrush());
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

HWND Child(HWND window, const wchar_t* kind, const std::wstring& text, DWORD style, int id,
           const RECT& box = {}, HFONT font = nullptr) {
  const HWND child = CreateWindowExW(0, kind, text.c_str(), WS_CHILD | style, box.left, box.top,
                                     box.right - box.left, box.bottom - box.top, window,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                     GetModuleHandleW(nullptr), nullptr);
  if (font != nullptr) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

// A button or a key cap with its padding, in its font.
SIZE Piece(HDC dc, const std::wstring& caption, bool key) {
  SIZE size = TextExtent(dc, key ? drawn.key_font : drawn.button_font, caption);
  const int edge = key ? Scaled(look::kKeyBorder) : 0;
  size.cx += 2 * (key ? Chrome(look::kKeyPaddingX, look::kMinKeyPaddingX) + edge
                      : Chrome(look::kButtonPaddingX, look::kMinButtonPaddingX));
  size.cy += 2 * (key ? Chrome(look::kKeyPaddingY, look::kMinKeyPaddingY) + edge
                      : Chrome(look::kButtonPaddingY, look::kMinButtonPaddingY));
  return size;
}

// Buttons, each followed by its key cap, centred in one row ending at bottom; returns its top.
int Row(HWND window, HDC dc, std::span<const std::wstring> captions, std::span<const int> ids,
        DWORD shown, int left, int bottom, int width) {
  std::vector<SIZE> sizes;
  std::vector<int> widths;
  int height = 0;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    sizes.push_back(Piece(dc, captions[i], i % 2 == 1));
    widths.push_back(sizes.back().cx);
    height = std::max(height, static_cast<int>(sizes.back().cy));
  }
  const int top = bottom - height;
  const std::vector<int> lefts =
      HelpRowLefts(widths, {Scaled(look::kKeyGap), Chrome(look::kHelpSpacing)}, left, width);
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const int y = top + (height - sizes[i].cy) / 2;
    const bool key = i % 2 == 1;
    Child(window, key ? L"STATIC" : L"BUTTON", captions[i],
          (key ? SS_OWNERDRAW : BS_OWNERDRAW | WS_TABSTOP) | shown, ids[i],
          {lefts[i], y, lefts[i] + sizes[i].cx, y + sizes[i].cy},
          key ? drawn.key_font : drawn.button_font);
  }
  return top;
}

// The bytes of the user's record, read bare.
std::string RecordBytes() {
  wchar_t roaming[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"APPDATA", roaming, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  const std::wstring path = std::wstring(roaming, length) + L"\\Vozzalini\\progress.txt";
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  LARGE_INTEGER size{};
  GetFileSizeEx(file, &size);
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  bytes.resize(read);
  return bytes;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show_command) {
  const std::u8string path = (ProgramFolder() / kWorkFileName).u8string();
  const rebus::RebusFile work_file = ReadWorkFile(std::string(path.begin(), path.end()));
  Play play = PreparePlay(work_file.rebus);
  // Kept while the window lives, as the player keeps its record.
  const std::string record = RecordBytes();
  // Every line but the first and the last is a rebus.
  const long kept =
      std::max(0L, static_cast<long>(std::count(record.begin(), record.end(), '\n')) - 2);

  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  type.style = CS_HREDRAW | CS_VREDRAW;
  type.lpfnWndProc = FormProc;
  type.hInstance = instance;
  type.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  type.hbrBackground = BackgroundBrush();
  type.lpszClassName = L"SameFormPlayer";
  RegisterClassExW(&type);

  drawn.dpi = ScreenDpi();
  const SIZE normal = OuterSize(Scaled(look::kWidth), Scaled(look::kHeight), kFramedStyle);
  const HWND window =
      CreateWindowExW(0, type.lpszClassName, L"Same form player Win32", kFramedStyle, CW_USEDEFAULT,
                      CW_USEDEFAULT, normal.cx, normal.cy, nullptr, nullptr, instance, nullptr);
  // Laid out once, at the size the window is made at. Started by the launcher, the player is
  // asked to open maximised; wine leaves the maximising to the window manager, so on a display
  // with none the window keeps this size, and so does the player's.
  RECT client;
  GetClientRect(window, &client);
  const int client_width = client.right;
  const int client_height = client.bottom;
  drawn.scale = look::ChromeScale(MulDiv(client_width, USER_DEFAULT_SCREEN_DPI, drawn.dpi),
                                  MulDiv(client_height, USER_DEFAULT_SCREEN_DPI, drawn.dpi));
  drawn.button_font = CreateTextFont(Chrome(look::kButtonPixelSize, look::kMinButtonPixelSize));
  drawn.key_font = CreateTextFont(Chrome(look::kKeyPixelSize, look::kMinKeyPixelSize));
  drawn.grade_font = CreateTextFont(Chrome(look::kGradePixelSize, look::kMinGradePixelSize));
  const HFONT result_font =
      CreateTextFont(Chrome(look::kResultPixelSize, look::kMinResultPixelSize));
  const HFONT reading_font =
      CreateTextFont(Chrome(look::kReadingPixelSize, look::kMinResultPixelSize));
  const HFONT progress_font =
      CreateTextFont(Chrome(look::kProgressPixelSize, look::kMinResultPixelSize));
  const HFONT title_font =
      CreateTextFont(Chrome(look::kHelpTitlePixelSize, look::kMinResultPixelSize));

  const int left = Chrome(look::kMarginX);
  const int width = client_width - 2 * left;
  const int top = Chrome(look::kMarginY);
  const int spacing = Chrome(look::kSpacing);
  const int bottom = client_height - top;
  const DWORD game_shown = play.game ? WS_VISIBLE : 0;
  const HDC screen = GetDC(nullptr);

  const SIZE grade = TextExtent(screen, drawn.grade_font, drawn.grade_word);
  const GradeSpot spot = PlaceGrade(client_width, left, top, grade.cx, grade.cy);
  Child(window, L"STATIC", Widen(look::GradeName("MEDIO")), SS_OWNERDRAW | SS_NOPREFIX | WS_VISIBLE,
        kGradeId, {spot.left, spot.top, spot.left + spot.width, spot.top + spot.height});

  // The foot: the tally, and above it the helps.
  const std::wstring tally = L"RISOLTI " + std::to_wstring(kept);
  const int tally_height = TextExtent(screen, progress_font, tally).cy;
  drawn.progress =
      Child(window, L"STATIC", tally, SS_CENTER | SS_NOPREFIX | WS_VISIBLE, kProgressId,
            {left, bottom - tally_height, left + width, bottom}, progress_font);
  // The ways round the game on the last row, the game's helps on the row above it.
  const std::array<std::wstring, 6> ways = {
      Widen(look::kReadingHelpCaption), Widen(kReadingHelpKeyName),
      Widen(look::kNextCaption),        Widen(kNextKeyName),
      Widen(look::kListCaption),        Widen(kListKeyName)};
  const std::array<int, 6> way_ids = {kReadingHelpId, kReadingHelpKeyId, kNextId,
                                      kNextKeyId,     kListId,           kListKeyId};
  const int ways_top =
      Row(window, screen, ways, way_ids, WS_VISIBLE, left, bottom - tally_height - spacing, width);
  const std::array<std::wstring, 4> helps = {Widen(look::kHelpCaption), Widen(kHelpKeyName),
                                             Widen(look::kShowSolutionCaption),
                                             Widen(kShowKeyName)};
  const std::array<int, 4> help_ids = {kHelpId, kHelpKeyId, kShowSolutionId, kShowSolutionKeyId};
  const int helps_top = Row(window, screen, helps, help_ids, game_shown, left,
                            ways_top - Chrome(look::kHelpRowGap, look::kMinHelpRowGap), width);

  // The column: puzzle, boxes and the result, sharing what the foot leaves.
  const int result_height = TextExtent(screen, result_font, L"").cy;
  std::vector<ColumnPart> parts = {{look::kPuzzleStretch, 0}};
  if (play.game) {
    parts.push_back({look::kBoxesStretch, 0});
    parts.push_back({0, result_height});
  }
  const std::vector<ColumnSpan> spans =
      LayOutColumn(parts, spot.column_top, helps_top - spacing, spacing);
  drawn.puzzle = ExpandTabs(Widen(ShortenForShow(play.puzzle)));
  const SIZE room{static_cast<LONG>(width * look::kFillShare),
                  static_cast<LONG>(spans[0].height * look::kFillShare)};
  drawn.puzzle_layout =
      FitText(screen, drawn.puzzle, room,
              std::max(look::kMinPixelSize, static_cast<int>(room.cy * look::kMaxHeightShare)),
              TextKind::kLines);
  drawn.puzzle_font = CreateTextFont(drawn.puzzle_layout.pixel_size);
  Child(window, L"STATIC", drawn.puzzle, SS_OWNERDRAW | SS_NOPREFIX | WS_VISIBLE, kPuzzleId,
        {left, spans[0].top, left + width, spans[0].top + spans[0].height}, drawn.puzzle_font);
  std::optional<RebusGame> game = std::move(play.game);
  std::optional<AnswerBoxes> boxes;
  if (game) {
    boxes.emplace(*game, window, kAnswerId, Scaled(look::kMaxBoxSize));
    MoveWindow(boxes->handle(), left, spans[1].top, width, spans[1].height, FALSE);
    Child(window, L"STATIC", L"", SS_CENTER | SS_NOPREFIX | game_shown, kResultId,
          {left, spans[2].top, left + width, spans[2].top + spans[2].height}, result_font);
  }
  Child(window, L"STATIC", L"", SS_OWNERDRAW | SS_NOPREFIX, kSolutionId);
  drawn.reading =
      Child(window, L"STATIC", L"", SS_CENTER | SS_NOPREFIX, kReadingId, {}, reading_font);

  // The panel on reading, hidden: its title, its table and its close button.
  const int title_height = TextExtent(screen, title_font, Widen(rebus::kHelpTitle)).cy;
  drawn.title =
      Child(window, L"STATIC", Widen(rebus::kHelpTitle), SS_CENTER | SS_NOPREFIX,
            kReadingHelpTitleId, {left, top, left + width, top + title_height}, title_font);
  ReadingHelpView view(window, kReadingHelpTextId);
  view.Fit(drawn.scale, drawn.dpi);
  const std::array<std::wstring, 2> close = {Widen(look::kCloseCaption), Widen(kCloseKeyName)};
  const std::array<int, 2> close_ids = {kReadingHelpCloseId, kReadingHelpCloseKeyId};
  const int close_top = Row(window, screen, close, close_ids, 0, left, bottom, width);
  const int text_top = top + title_height + spacing;
  MoveWindow(view.handle(), left, text_top, width, std::max(0, close_top - spacing - text_top),
             FALSE);

  ReleaseDC(nullptr, screen);

  // As the program was told, maximised when the launcher starts it, as the player does.
  ShowWindow(window, show_command);
  if (boxes) SetFocus(boxes->handle());
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
