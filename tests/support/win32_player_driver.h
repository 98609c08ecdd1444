/*
 * Drives a player window in the test's own thread and reads back what it shows. An Open call makes
 * the window that the rest work on, so it comes first. Keys and clicks are posted to a control or
 * to whichever window has the keyboard, and Pump passes them on before the call returns; text and
 * colours are read with messages and device contexts. Part finds a control by its dialog id and
 * gives null when there is none. Work that the window does at timer ticks is awaited with
 * PumpWhile, which empties the queue between ticks.
 */
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/path.h"
#include "player/progress_store.h"
#include "player/win32/player_window.h"
#include "player/win32/text_fit.h"
#include "player/win32/wide_text.h"
#include "tests/support/player_driver.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

namespace win32_driver {

inline std::string Narrow(const std::wstring& text) {
  if (text.empty()) return {};
  // The first call only asks for the size in bytes. As the length is given, no terminating zero is
  // counted or written.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size,
                      nullptr, nullptr);
  return narrow;
}

// A control's text as assistive tools ask for it, lines apart by "\n".
inline std::string Read(HWND control) {
  // One unit more than the length, as WM_GETTEXT also writes a terminating zero. The count it
  // returns leaves the zero out, so the resize cuts it off again, along with anything the length
  // overestimated.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  std::wstring lines;
  for (const wchar_t c : text) {
    if (c != L'\r') lines += c;
  }
  return Narrow(lines);
}

inline testing_support::ScreenRect Rect(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

inline std::uint32_t Rgb(COLORREF pixel) {
  // A COLORREF is 0x00BBGGRR, with red lowest; this turns it round to 0x00RRGGBB. Pure red,
  // 0x000000FF, becomes 0x00FF0000.
  return static_cast<std::uint32_t>(GetRValue(pixel)) << 16 |
         static_cast<std::uint32_t>(GetGValue(pixel)) << 8 | GetBValue(pixel);
}

}  // namespace win32_driver

// The Win32 player's real window in the test process, driven with window messages and read as
// assistive tools read it.
class Win32Player : public PlayerDriver {
 public:
  static std::filesystem::path Samples();

  void Open(const rebus::RebusFile& work_file) override {
    // The counter gives each opening a data folder of its own, open-1, open-2 and so on, so that
    // one does not meet the progress kept for another.
    OpenKeeping(work_file,
                data_.path() + "open-" + std::to_string(++opened_) + platform::kPathSeparator);
  }

  void OpenKeeping(const rebus::RebusFile& work_file, const std::string& data_folder) override {
    ShowWindow(player::Session(work_file, player::ProgressStore(data_folder)));
  }

  void OpenInstalled(const std::string& install_dir, const std::string& data_folder) override {
    ShowWindow(InstalledSession(install_dir, data_folder));
  }

  bool SearchingNumber() override { return window_->SearchingNumber(); }

  // The search steps at the ticks of a timer, which come only while the queue is otherwise empty.
  void FinishNumberSearch() override {
    PumpWhile([this] { return window_->SearchingNumber(); });
  }

  void ShowWindow(player::Session session) {
    // A window's reading held would keep it from ending.
    list_hold_.reset();
    // Dropping the promise has made its future ready with a broken-promise error, so a reading
    // that waits on it can go on. The old window then goes before the new one is made, so that the
    // two never share the thread's queue and focus.
    window_.reset();
    window_ = std::make_unique<player::win32::PlayerWindow>(std::move(session));
    window_->Show(SW_SHOWNORMAL);
    Pump();
  }

  void Activate() override {
    SetActiveWindow(window_->handle());
    Pump();
  }

  struct Chord {
    UINT key;
    BYTE modifier;  // 0 for none
    bool extended;  // a key of the keypad's or the arrows' block
  };

  void Press(PlayerKey key) override {
    static const std::map<PlayerKey, Chord> keys = {
        {PlayerKey::kF1, {VK_F1, 0, false}},
        {PlayerKey::kF2, {VK_F2, 0, false}},
        {PlayerKey::kF3, {VK_F3, 0, false}},
        {PlayerKey::kF4, {VK_F4, 0, false}},
        {PlayerKey::kF5, {VK_F5, 0, false}},
        {PlayerKey::kEscape, {VK_ESCAPE, 0, false}},
        {PlayerKey::kEnter, {VK_RETURN, 0, false}},
        {PlayerKey::kKeypadEnter, {VK_RETURN, 0, true}},
        {PlayerKey::kSpace, {VK_SPACE, 0, false}},
        {PlayerKey::kTab, {VK_TAB, 0, false}},
        {PlayerKey::kShiftTab, {VK_TAB, VK_SHIFT, false}},
        {PlayerKey::kBackspace, {VK_BACK, 0, false}},
        {PlayerKey::kLeft, {VK_LEFT, 0, true}},
        {PlayerKey::kRight, {VK_RIGHT, 0, true}},
        {PlayerKey::kUp, {VK_UP, 0, true}},
        {PlayerKey::kDown, {VK_DOWN, 0, true}},
        {PlayerKey::kCtrlLeft, {VK_LEFT, VK_CONTROL, true}},
        {PlayerKey::kCtrlRight, {VK_RIGHT, VK_CONTROL, true}},
        {PlayerKey::kHome, {VK_HOME, 0, true}},
        {PlayerKey::kEnd, {VK_END, 0, true}},
        {PlayerKey::kCtrlF, {'F', VK_CONTROL, false}},
        {PlayerKey::kCtrlQ, {'Q', VK_CONTROL, false}},
        {PlayerKey::kAltF4, {VK_F4, VK_MENU, false}},
        {PlayerKey::kLetterQ, {'Q', 0, false}},
        {PlayerKey::kLetterF, {'F', 0, false}},
    };
    Press(keys.at(key));
  }

  // A key as its code and modifier, for the keys only this front end's controls have.
  void Press(const Chord& chord) {
    // The modifier is held in the thread's key state, where the dialog keys, the accelerators
    // and the boxes look for it.
    std::array<BYTE, 256> saved{};
    // The whole state is saved here and put back after the pump, so that a modifier held for one
    // key does not reach into the next.
    GetKeyboardState(saved.data());
    std::array<BYTE, 256> held = saved;
    if (chord.modifier != 0) held[chord.modifier] = 0x80;
    SetKeyboardState(held.data());
    // With Alt held, the keyboard sends system keys, flagged with their context bit.
    const bool alt = chord.modifier == VK_MENU;
    // Bit 0 is a repeat count of 1, bit 24 marks an extended key and bit 29 says that Alt is held.
    // Ctrl with Left gives 0x01000001, and Alt with F4 gives 0x20000001.
    const LPARAM down = 1 | (chord.extended ? LPARAM{1} << 24 : 0) | (alt ? LPARAM{1} << 29 : 0);
    const HWND target = KeyboardOwner();
    PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, chord.key, down);
    PostMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, chord.key,
                 down | static_cast<LPARAM>(0xC0000000));
    Pump();
    SetKeyboardState(saved.data());
  }

  void Type(const std::string& text) override {
    // The text goes as UTF-16 units, so a character beyond the basic plane takes two WM_CHAR
    // messages. The owner of the keyboard is asked for at each unit, since the one before may have
    // moved the focus.
    for (const wchar_t unit : player::win32::Widen(text)) {
      PostMessageW(KeyboardOwner(), WM_CHAR, unit, 1);
      Pump();
    }
  }

  void Click(PlayerPart part) override {
    const HWND control = Part(part);
    // A failed ASSERT returns from this void method, so a missing control fails the test and
    // nothing is posted to a null window.
    ASSERT_NE(control, nullptr);
    RECT box;
    GetClientRect(control, &box);
    const LPARAM where = MAKELPARAM(box.right / 2, box.bottom / 2);
    // The release is queued before the press is handled, so that a control which waits for it
    // inside its handling of the press finds it there.
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageW(control, WM_LBUTTONUP, 0, where);
    Pump();
  }

  void ClickBox(int box) override {
    ASSERT_NE(window_->boxes(), nullptr);
    const RECT rect = window_->boxes()->BoxRect(box);
    ASSERT_GT(rect.right, rect.left) << box;
    const LPARAM where = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    const HWND boxes = Part(PlayerPart::kBoxes);
    PostMessageW(boxes, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageW(boxes, WM_LBUTTONUP, 0, where);
    Pump();
  }

  bool Shown(PlayerPart part) override {
    // IsWindowVisible looks at the parents too, so a control inside a hidden player window counts
    // as not shown.
    return Part(part) != nullptr && IsWindowVisible(Part(part)) != FALSE;
  }

  bool Focused(PlayerPart part) override {
    return Part(part) != nullptr && GetFocus() == Part(part);
  }

  std::string Read(PlayerPart part) override {
    const HWND control = Part(part);
    if (control == nullptr) return {};
    if (part == PlayerPart::kReadingHelp) return Name(part) + "\n" + win32_driver::Read(control);
    return win32_driver::Read(control);
  }

  // Screen readers name an edit control, and the boxes, by the label just before it.
  std::string Name(PlayerPart part) override {
    const HWND control = Part(part);
    if (control == nullptr) return {};
    if (part == PlayerPart::kBoxes || part == PlayerPart::kReadingHelp ||
        part == PlayerPart::kList) {
      // The label is the sibling just before the control in the Z order, which is also the order
      // that Tab follows. A window put between the two would be read as the name instead.
      return win32_driver::Read(GetWindow(control, GW_HWNDPREV));
    }
    return win32_driver::Read(control);
  }

  std::string ReadEverything() override {
    std::string read = win32_driver::Read(window_->handle()) + "\n";
    // GW_CHILD gives the topmost child and GW_HWNDNEXT walks down the Z order, over direct
    // children only. Hidden ones are read as well, as nothing here asks whether they are visible.
    for (HWND child = GetWindow(window_->handle(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
      read += win32_driver::Read(child) + "\n";
    }
    return read;
  }

  // The control draws itself into a bitmap, as it would on the screen.
  std::uint32_t EdgeColour(PlayerPart part) override {
    const HWND control = Part(part);
    if (control == nullptr) return 0;
    RECT box;
    GetClientRect(control, &box);
    const HDC screen = GetDC(control);
    const HDC drawn = CreateCompatibleDC(screen);
    // Made to match the control's context, not the memory one: a new memory context holds a
    // monochrome bitmap of one pixel, and a bitmap made to match that would lose the colours.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, box.right, box.bottom);
    const HGDIOBJ previous = SelectObject(drawn, bitmap);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(drawn), PRF_CLIENT);
    const COLORREF pixel = GetPixel(drawn, 1, box.bottom / 2);
    SelectObject(drawn, previous);
    DeleteObject(bitmap);
    DeleteDC(drawn);
    ReleaseDC(control, screen);
    return win32_driver::Rgb(pixel);
  }

  // The boxes draw only on WM_PAINT: they are painted and read off the screen.
  std::uint32_t BoxColour(int box) override {
    const HWND boxes = Part(PlayerPart::kBoxes);
    if (boxes == nullptr) return 0;
    UpdateWindow(window_->handle());
    const RECT rect = window_->boxes()->BoxRect(box);
    const HDC dc = GetDC(boxes);
    const COLORREF pixel =
        GetPixel(dc, rect.left + (rect.right - rect.left) / 8 + 2, (rect.top + rect.bottom) / 2);
    ReleaseDC(boxes, dc);
    return win32_driver::Rgb(pixel);
  }

  std::uint32_t BoxInk(int box) override {
    const HWND boxes = Part(PlayerPart::kBoxes);
    if (boxes == nullptr) return 0;
    UpdateWindow(window_->handle());
    RECT rect = window_->boxes()->BoxRect(box);
    // A sixth of the width is cut from all four sides, which keeps the pixels along the edge out
    // of what InkOf judges. A box 48 wide has an inset of 8 and leaves 32.
    const LONG inset = (rect.right - rect.left) / 6;
    InflateRect(&rect, -inset, -inset);
    const HDC dc = GetDC(boxes);
    std::vector<std::uint32_t> pixels;
    for (LONG y = rect.top; y < rect.bottom; ++y) {
      for (LONG x = rect.left; x < rect.right; ++x) {
        pixels.push_back(win32_driver::Rgb(GetPixel(dc, x, y)));
      }
    }
    ReleaseDC(boxes, dc);
    return InkOf(pixels);
  }

  // The control draws itself into a bitmap, as for EdgeColour, read whole.
  std::uint32_t InkColour(PlayerPart part) override {
    const HWND control = Part(part);
    if (control == nullptr) return 0;
    RECT box;
    GetClientRect(control, &box);
    if (box.right <= 0 || box.bottom <= 0) return 0;
    const HDC screen = GetDC(control);
    const HDC drawn = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, box.right, box.bottom);
    const HGDIOBJ previous = SelectObject(drawn, bitmap);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(drawn), PRF_CLIENT);
    // GetDIBits asks that the bitmap not be selected into a device context, so it is taken out
    // before it is read.
    SelectObject(drawn, previous);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = box.right;
    // A negative height asks for the rows from the top down; a positive one would give them from
    // the bottom up.
    format.bmiHeader.biHeight = -box.bottom;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    // At 32 bits a pixel, rows need no padding, so width times height elements hold the whole
    // picture: 30 by 20 takes 600.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(box.right) *
                                      static_cast<std::size_t>(box.bottom));
    GetDIBits(drawn, bitmap, 0, static_cast<UINT>(box.bottom), pixels.data(), &format,
              DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(drawn);
    ReleaseDC(control, screen);
    // Rows of 0x00RRGGBB, as a 32-bit device-independent bitmap holds them.
    return InkOf(pixels);
  }

  ScreenRect Bounds(PlayerPart part) override {
    const HWND control = Part(part);
    if (control == nullptr) return {};
    RECT rect{};
    GetWindowRect(control, &rect);
    // The null stands for the screen: both corners go from screen coordinates to those of the
    // player's client area, whereas Frame and Monitor stay in screen coordinates.
    MapWindowPoints(nullptr, window_->handle(), reinterpret_cast<POINT*>(&rect), 2);
    return win32_driver::Rect(rect);
  }

  bool WindowOpen() override {
    return window_->handle() != nullptr && IsWindow(window_->handle()) != FALSE;
  }
  bool FullScreen() override { return window_->IsFullScreen(); }
  bool Maximised() override { return IsZoomed(window_->handle()) != FALSE; }

  void Maximise() override {
    PostMessageW(window_->handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    Pump();
  }

  // The outer size that gives the client area asked for, as a drag of the border sets it.
  void Resize(int width, int height) override {
    const HWND handle = window_->handle();
    // The client area is grown outwards by the borders and the title, so left and top can turn
    // negative and the size is a difference: from -8 to 808 is 816 for a client width of 800.
    // FALSE stands for no menu bar.
    RECT outer{0, 0, width, height};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(handle, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(handle, GWL_EXSTYLE)));
    SetWindowPos(handle, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOMOVE);
    Pump();
  }

  std::string Title() override { return win32_driver::Read(window_->handle()); }

  ScreenRect Frame() override {
    RECT rect{};
    GetWindowRect(window_->handle(), &rect);
    return win32_driver::Rect(rect);
  }

  ScreenRect Monitor() override {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // rcMonitor, read below, is the whole monitor with the taskbar's strip; rcWork would leave the
    // strip out, and a full-screen window would not match it.
    GetMonitorInfoW(MonitorFromWindow(window_->handle(), MONITOR_DEFAULTTONEAREST), &monitor);
    return win32_driver::Rect(monitor.rcMonitor);
  }

  // The rows as the puzzle's area laid them out to draw them, in the font it draws them with.
  ShownPuzzle Puzzle() override {
    ShownPuzzle shown;
    const HWND puzzle = Part(PlayerPart::kPuzzle);
    if (puzzle == nullptr) return shown;
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(puzzle)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(puzzle, text.data(), static_cast<int>(text.size()))));
    const player::win32::TextLayout& layout = window_->puzzle_layout();
    for (const player::TextRow& line : layout.lines) {
      shown.rows.push_back(win32_driver::Narrow(player::win32::RowText(text, line)));
    }
    const auto font = reinterpret_cast<HFONT>(SendMessageW(puzzle, WM_GETFONT, 0, 0));
    LOGFONTW description{};
    if (font != nullptr && GetObjectW(font, sizeof description, &description) != 0) {
      shown.pixel_size = -description.lfHeight;
      shown.bold = description.lfWeight >= FW_BOLD;
    }
    shown.rows_width = layout.size.cx;
    shown.rows_height = layout.size.cy;
    RECT area{};
    GetClientRect(puzzle, &area);
    shown.area_width = area.right;
    shown.area_height = area.bottom;
    return shown;
  }

  // The cells as the help's view laid them out to draw them: a row is the cells at one height.
  std::vector<std::vector<ShownCell>> ReadingHelpRows() override {
    std::map<int, std::map<int, ShownCell>> rows;
    for (const player::win32::DrawnHelpCell& cell : window_->reading_help_view().cells()) {
      std::wstring text;
      for (const wchar_t c : cell.text) {
        if (c != L'\r') text += c;
      }
      // Keyed by top and then by left, the maps sort the cells into reading order. Tops of 10, 10
      // and 34 make two rows, so the cells of a row must agree to the pixel; of two cells at one
      // corner, only the later is kept.
      rows[cell.box.top][cell.box.left] = {
          win32_driver::Narrow(text), win32_driver::Rgb(cell.colour), cell.bold,
          static_cast<int>(cell.box.left), static_cast<int>(cell.box.right)};
    }
    std::vector<std::vector<ShownCell>> shown;
    for (const auto& [top, cells] : rows) {
      shown.emplace_back();
      for (const auto& [left, cell] : cells) shown.back().push_back(cell);
    }
    return shown;
  }

  // The system keeps one caret per thread, and knows the window it is in.
  bool ShowsCaret(PlayerPart part) override {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    return GetGUIThreadInfo(GetCurrentThreadId(), &thread) && thread.hwndCaret != nullptr &&
           thread.hwndCaret == Part(part);
  }

  // The list is read in steps at the ticks of a timer, as the number is searched for.
  bool ReadingList() override { return window_->FillingList(); }

  void HoldListReading() override {
    // Each hold needs a new promise, as a promise gives its future only once. The window gets the
    // shared future, which becomes ready when FinishListReading sets the value or when the promise
    // is dropped.
    list_hold_.emplace();
    window_->HoldListReading(list_hold_->get_future().share());
  }

  void FinishListReading() override {
    if (list_hold_) {
      // The hold is lifted before the wait, as a reading still held could not end and PumpWhile
      // would run out of rounds.
      list_hold_->set_value();
      list_hold_.reset();
    }
    PumpWhile([this] { return window_->FillingList(); });
  }

  // The list box's rows, as assistive tools read them.
  std::vector<std::string> ListRows() override {
    std::vector<std::string> rows;
    const HWND list = Part(PlayerPart::kList);
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT row = 0; row < count; ++row) {
      std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, row, 0)) + 1,
                        L'\0');
      text.resize(static_cast<std::size_t>(
          SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()))));
      rows.push_back(win32_driver::Narrow(text));
    }
    return rows;
  }

  int ChosenRow() override {
    const LRESULT chosen = SendMessageW(Part(PlayerPart::kList), LB_GETCURSEL, 0, 0);
    return chosen == LB_ERR ? -1 : static_cast<int>(chosen);
  }

  void DoubleClickRow(int row) override {
    const HWND list = Part(PlayerPart::kList);
    // The row is scrolled into view first, because LB_GETITEMRECT answers in the list's client
    // coordinates and a row outside the visible part would be clicked at a place beyond it.
    SendMessageW(list, LB_SETTOPINDEX, row, 0);
    RECT rect{};
    ASSERT_NE(SendMessageW(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect)), LB_ERR);
    const LPARAM where = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    // A double click is four messages, with WM_LBUTTONDBLCLK in place of the second press. The
    // system works that out for real mouse input only, so it is posted here by hand.
    PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageW(list, WM_LBUTTONUP, 0, where);
    PostMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, where);
    PostMessageW(list, WM_LBUTTONUP, 0, where);
    Pump();
  }

  bool TakesTextAsWritten(PlayerPart part) override {
    const HWND control = Part(part);
    // With SS_NOPREFIX a static control shows "&" as itself instead of underlining the letter
    // after it. The bit means this for static controls only; for an edit control the same bit is
    // ES_AUTOHSCROLL.
    return control != nullptr && (GetWindowLongPtrW(control, GWL_STYLE) & SS_NOPREFIX) != 0;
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
        {PlayerPart::kProgress, player::win32::kProgressId},
        {PlayerPart::kGrade, player::win32::kGradeId},
        {PlayerPart::kSolution, player::win32::kSolutionId},
        {PlayerPart::kReading, player::win32::kReadingId},
        {PlayerPart::kPuzzle, player::win32::kPuzzleId},
        {PlayerPart::kHelpKey, player::win32::kHelpKeyId},
        {PlayerPart::kShowSolutionKey, player::win32::kShowSolutionKeyId},
        {PlayerPart::kNumber, player::win32::kNumberId},
        {PlayerPart::kNextButton, player::win32::kNextId},
        {PlayerPart::kNextKey, player::win32::kNextKeyId},
        {PlayerPart::kListButton, player::win32::kListId},
        {PlayerPart::kListKey, player::win32::kListKeyId},
        {PlayerPart::kList, player::win32::kListRowsId},
        {PlayerPart::kListTitle, player::win32::kListTitleId},
        {PlayerPart::kListCounts, player::win32::kListCountsId},
        {PlayerPart::kListClose, player::win32::kListCloseId},
    };
    // A part missing from the table throws here, while an id that no control has at the moment
    // gives null, which is how callers learn that the part is not there.
    return GetDlgItem(window_->handle(), ids.at(part));
  }

  HWND KeyboardOwner() const {
    // GetFocus knows this thread's windows only and is null when none of them has the keyboard.
    // The player's window then takes the keys, as a message posted to null reaches no window.
    const HWND focus = GetFocus();
    return focus != nullptr ? focus : window_->handle();
  }

  void Pump() {
    while (window_->DispatchQueued()) {
    }
  }

  // Messages passed on, the queue left empty for the ticks, as long as busy says.
  void PumpWhile(const std::function<bool()>& busy) {
    // WM_TIMER comes only when nothing else is queued, so each round empties the queue and then
    // sleeps for a millisecond. The bound of 20000 rounds keeps work that never ends from hanging
    // the test, and the check after the loop fails it instead.
    for (int tick = 0; tick < 20000 && busy(); ++tick) {
      Pump();
      Sleep(1);
    }
    ASSERT_FALSE(busy());
  }

  // Declared before the window and so destroyed after it: the folder is still there while the
  // window ends.
  TempDir data_{"vozzalini-progress"};
  int opened_ = 0;
  std::unique_ptr<player::win32::PlayerWindow> window_;
  // Ended before the window, which waits for its reading.
  std::optional<std::promise<void>> list_hold_;
};

// The shipped rebuses, copied beside the test program by the build.
inline std::filesystem::path Win32Player::Samples() {
  // With a null module the system gives the path of the running program, so the samples are found
  // beside it whatever the current folder is.
  std::array<wchar_t, MAX_PATH> program{};
  GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
  return std::filesystem::path(program.data()).parent_path() / L"samples";
}

}  // namespace testing_support
