#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/form.h"
#include "app/form_commands.h"
#include "app/win32/digit_field.h"
#include "app/win32/scrolling.h"
#include "platform/win32_window_class.h"

// The launcher's one window, in the system's own controls.
class TForm1 : public app::FormCommands<TForm1> {
 public:
  // Builds the window and its controls from the form, hidden; nothing fires yet.
  TForm1();
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  HWND Handle = nullptr;
  HWND Button1 = nullptr;
  HWND Button2 = nullptr;
  HWND Label1 = nullptr;
  HWND Button3 = nullptr;
  app::DigitField* SpinEdit1 = nullptr;
  app::DigitField* SpinEdit2 = nullptr;
  app::DigitField* SpinEdit3 = nullptr;
  app::DigitField* SpinEdit4 = nullptr;
  HWND Button4 = nullptr;
  // Bevels have no window of their own: the form draws them beneath its controls.
  const app::Control* Bevel1 = nullptr;
  HWND Panel1 = nullptr;
  const app::Control* Bevel2 = nullptr;
  HWND StaticText1 = nullptr;
  HWND StaticText2 = nullptr;

  void Button1Click(HWND Sender);
  void Button2Click(HWND Sender);
  void Button3Click(HWND Sender);
  void Button4Click(HWND Sender);
  void FormShow(HWND Sender);
  void SpinEdit2Change(HWND Sender);
  void SpinEdit3Change(HWND Sender);
  void SpinEdit4Change(HWND Sender);
  void SpinEdit1Change(HWND Sender);

  // Shows the window for the first time in the state the program was started with:
  // maximised, minimised without activation, or normal.
  void Show(int show_command);

  // The window font's measured text height; the layout scales by it against the same face's
  // height at the design's resolution.
  int TextHeight() const { return text_height_; }
  // A design length in this screen's pixels.
  int Scaled(int length) const;
  // Where a control of the form lies in the client area, with the scroll position applied.
  RECT PlaceOf(const app::Rect& design) const;

  // commands::LauncherWindow
  std::string Button2Caption() const override;
  void SetButton2Caption(const std::string& caption) override;
  void SetPanel1Caption(const std::string& caption) override;
  void ClickButton2() override;
  platform::WindowHandle OwnerWindow() const override { return Handle; }

  // The window that shows a control of the form (a digit field's edit box); nullptr for a
  // bevel, which the form draws itself.
  HWND WindowOf(const app::Control& control) const;

  // Moves the focus along the Tab chain from the given control, wrapping at either end.
  void FocusNext(HWND from, bool backwards);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void Attach(HWND window) { Handle = window; }
  void Detach() { Handle = nullptr; }
  friend LRESULT platform::RouteToOwner<TForm1>(HWND window, UINT message, WPARAM wparam,
                                                LPARAM lparam);
  void MeasureTextHeight();
  HFONT FontFor(const app::Font& font);
  HWND CreateControl(const app::Control& control, HDC screen);
  void CreateControls();
  void OnCommand(HWND control, WORD code);
  void Paint();

  int text_height_ = app::kDesignTextHeight;
  int design_text_height_ = app::kDesignTextHeight;
  bool first_show_ = false;
  app::Scrolling scrolling_;
  HWND last_focus_ = nullptr;
  bool focus_given_ = false;
  std::vector<std::pair<app::Font, HFONT>> fonts_;
  std::vector<std::unique_ptr<app::DigitField>> fields_;
  std::vector<std::pair<const app::Control*, HWND>> windows_;
};

extern TForm1* Form1;
