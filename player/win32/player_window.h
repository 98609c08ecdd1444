#pragma once

#include <windows.h>

#include <string>

#include "player/rebus_screen.h"
#include "player/win32/text_fit.h"
#include "player/work_file.h"

namespace player::win32 {

// The child controls' ids, by which tests and assistive tools find them.
inline constexpr int kPuzzleId = 101;
inline constexpr int kSolutionId = 102;
inline constexpr int kShowSolutionId = 103;

// Shows one rebus, its solution hidden until asked for, or why there is nothing to show.
class PlayerWindow {
 public:
  // The window starts hidden; Show() shows it.
  explicit PlayerWindow(const WorkFile& work_file);
  ~PlayerWindow();
  PlayerWindow(const PlayerWindow&) = delete;
  PlayerWindow& operator=(const PlayerWindow&) = delete;

  // Null once the window is closed.
  HWND handle() const { return window_; }
  bool IsFullScreen() const { return full_screen_; }

  void Show(int show_command);
  void RevealSolution();
  void ToggleFullScreen();

  // Passes one queued message of this thread on, the window's keys first; false when none
  // was queued.
  bool DispatchQueued();
  // Passes messages on until the window is closed or the thread is told to quit.
  void RunUntilClosed();

 private:
  struct TextArea {
    HWND control = nullptr;
    std::wstring text;
    COLORREF colour = 0;
    int max_pixel_size = 0;
    TextLayout layout;
    // The room the layout was made for; a long text is not laid out again for nothing.
    SIZE room{};
    HFONT font = nullptr;
  };

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wparam, LPARAM lparam,
                                     UINT_PTR id, DWORD_PTR self);
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void Dispatch(MSG& message);
  HWND CreateControl(const wchar_t* kind, const std::wstring& text, DWORD style, int id);
  void LayOut();
  void Fit(TextArea& area);
  void DrawArea(const DRAWITEMSTRUCT& item) const;
  void DrawButton(const DRAWITEMSTRUCT& item) const;
  SIZE ButtonSize() const;
  // The look's pixels are those of a screen at the usual 96 dots per inch.
  int Scaled(int pixels) const;

  RebusScreen screen_;
  int dpi_;
  HWND window_ = nullptr;
  TextArea puzzle_;
  TextArea solution_;
  HWND button_ = nullptr;
  HFONT button_font_ = nullptr;
  bool button_hot_ = false;
  HACCEL keys_ = nullptr;
  bool full_screen_ = false;
  // Where the window was, and how it was framed, before it went full screen.
  WINDOWPLACEMENT placement_{};
  LONG_PTR framed_style_ = 0;
};

}  // namespace player::win32
