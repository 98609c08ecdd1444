// The Win32 TForm1 in this process, driven with real window messages and read back from
// its controls.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/form.h"
#include "app/win32/Unit1.h"
#include "app/win32/digit_field.h"
#include "tests/support/caption_room.h"
#include "tests/support/files.h"
#include "tests/support/launcher_command_scenarios.h"
#include "tests/support/launcher_window_scenarios.h"
#include "tests/support/win32_launcher_driver.h"

namespace {

using testing_support::WindowText;

// What only the Win32 window has to show: its geometry at this screen's scale, its faces,
// colours and show states.
class Win32Window : public ::testing::Test {
 protected:
  void Open(int count) { window_.Open(count); }
  TForm1& Form() { return window_.Form(); }
  std::string Dir() const { return window_.Dir(); }
  void Pump() { window_.Pump(); }

  testing_support::Win32Launcher window_;
};

app::Rect ToRect(const RECT& r) {
  return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right - r.left),
          static_cast<int>(r.bottom - r.top)};
}

TEST_F(Win32Window, HasTheOuterGeometryAndCaptionOfTheForm) {
  Open(0);
  RECT outer;
  GetWindowRect(Form().Handle, &outer);
  EXPECT_EQ(ToRect(outer), app::kOuterGeometry);
  EXPECT_EQ(WindowText(Form().Handle), app::kCaption);
}

RECT InForm(HWND window, HWND form) {
  RECT box;
  GetWindowRect(window, &box);
  MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&box), 2);
  return box;
}

// The caption's width in the font the control draws with.
int CaptionWidth(HWND window) {
  char text[512] = {};
  const int length = GetWindowTextA(window, text, sizeof text);
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32A(dc, text, length, &extent);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return extent.cx;
}

// Each control the form describes is the member of TForm1 of its name, where the form puts it
// at this screen's scale: a label as wide as its caption, a digit field's entry box with its
// arrows at its right, a bevel drawn by the form itself.
TEST_F(Win32Window, EveryControlOfTheFormIsTheMemberOfItsNameWhereTheFormPutsIt) {
  Open(0);
  struct Member {
    HWND window;
    app::DigitField* field = nullptr;
    const app::Control* drawn = nullptr;
  };
  const auto field = [](app::DigitField* f) { return Member{f->Edit(), f}; };
  const std::map<std::string, Member> members = {
      {"Button1", {Form().Button1}},
      {"Button2", {Form().Button2}},
      {"Label1", {Form().Label1}},
      {"Button3", {Form().Button3}},
      {"SpinEdit1", field(Form().SpinEdit1)},
      {"SpinEdit2", field(Form().SpinEdit2)},
      {"SpinEdit3", field(Form().SpinEdit3)},
      {"SpinEdit4", field(Form().SpinEdit4)},
      {"Button4", {Form().Button4}},
      {"Bevel1", {nullptr, nullptr, Form().Bevel1}},
      {"Panel1", {Form().Panel1}},
      {"Bevel2", {nullptr, nullptr, Form().Bevel2}},
      {"StaticText1", {Form().StaticText1}},
      {"StaticText2", {Form().StaticText2}},
  };
  EXPECT_EQ(members.size(), app::Controls().size());
  const int arrows = Form().Scaled(app::kDigitArrowWidth);
  for (const app::Control& control : app::Controls()) {
    const auto found = members.find(control.name);
    ASSERT_NE(found, members.end()) << control.name << " has no member";
    const Member& member = found->second;
    EXPECT_EQ(Form().WindowOf(control), member.window) << control.name;
    const app::Rect stated = ToRect(Form().PlaceOf(control.geometry));
    if (member.window == nullptr) {
      EXPECT_EQ(member.drawn, &control) << control.name;
      continue;
    }
    ASSERT_TRUE(IsWindow(member.window)) << control.name;
    const app::Rect box = ToRect(InForm(member.window, Form().Handle));
    if (app::SizedToCaption(control.kind)) {
      EXPECT_EQ(box.left, stated.left) << control.name;
      EXPECT_EQ(box.top, stated.top) << control.name;
      EXPECT_EQ(box.height, stated.height) << control.name;
      EXPECT_EQ(box.width, CaptionWidth(member.window)) << control.name;
    } else if (member.field != nullptr) {
      EXPECT_EQ(box, (app::Rect{stated.left, stated.top, stated.width - arrows, stated.height}))
          << control.name;
      const int half = stated.height / 2;
      EXPECT_EQ(ToRect(InForm(member.field->UpButton(), Form().Handle)),
                (app::Rect{box.right(), stated.top, arrows, half}))
          << control.name;
      EXPECT_EQ(ToRect(InForm(member.field->DownButton(), Form().Handle)),
                (app::Rect{box.right(), stated.top + half, arrows, stated.height - half}))
          << control.name;
    } else {
      EXPECT_EQ(box, stated) << control.name;
    }
  }
}

std::string FaceOf(HWND window) {
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
  char face[LF_FACESIZE] = {};
  GetTextFaceA(dc, LF_FACESIZE, face);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return face;
}

// A control of the form as the window shows it: its caption measured in the font the control
// draws with, wrapped and aligned as its style has it.
testing_support::ShownControl Measure(const TForm1& form, const app::Control& control) {
  HWND window = form.WindowOf(control);
  if (window == nullptr) {
    return {&control, ToRect(form.PlaceOf(control.geometry)), {}, false, {}, {}};
  }
  const RECT box = InForm(window, form.Handle);
  RECT room;
  GetClientRect(window, &room);
  MapWindowPoints(window, form.Handle, reinterpret_cast<POINT*>(&room), 2);
  char kind[16] = {};
  GetClassNameA(window, kind, sizeof kind);
  const LONG style = GetWindowLongA(window, GWL_STYLE);
  bool wraps = false;
  bool centred_across = false;
  bool centred_down = false;
  if (lstrcmpiA(kind, "Button") == 0) {
    // A push button draws its caption within its raised edge.
    InflateRect(&room, -2 * GetSystemMetrics(SM_CXEDGE), -2 * GetSystemMetrics(SM_CYEDGE));
    wraps = (style & BS_MULTILINE) != 0;
    centred_across = (style & BS_CENTER) == BS_CENTER;
    centred_down = (style & BS_VCENTER) == BS_VCENTER;
  } else if (lstrcmpiA(kind, "Static") == 0) {
    // A static text wraps at its width unless it centres its one line down the control.
    centred_down = (style & SS_CENTERIMAGE) != 0;
    wraps = !centred_down;
    centred_across = (style & SS_TYPEMASK) == SS_CENTER;
  } else {
    RECT format;
    SendMessageW(window, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    MapWindowPoints(window, form.Handle, reinterpret_cast<POINT*>(&format), 2);
    room = format;
    centred_across = (style & ES_CENTER) != 0;
  }
  wchar_t text[512] = {};
  const int length = GetWindowTextW(window, text, 512);
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
  RECT laid{0, 0, room.right - room.left, 0};
  DrawTextW(dc, text, length, &laid,
            DT_CALCRECT | DT_NOPREFIX | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return {&control,
          ToRect(box),
          ToRect(room),
          true,
          testing_support::PlaceText(ToRect(room), laid.right - laid.left, laid.bottom - laid.top,
                                     centred_across, centred_down),
          FaceOf(window)};
}

// Each control draws in its design face where that face is installed, otherwise in the
// substitute the program carries, and every caption fits its control without reaching under
// another, with the widest texts the count can give.
TEST_F(Win32Window, EveryCaptionFitsItsControlInTheFaceItWasDrawnFor) {
  Open(25);
  Form().SetButton2Caption("9999");
  Form().SetPanel1Caption("9999 REBUS PRESENTI");
  std::vector<testing_support::ShownControl> shown;
  for (const app::Control& control : app::Controls()) shown.push_back(Measure(Form(), control));
  const app::Size extent{Form().Scaled(app::kClientExtent.width),
                         Form().Scaled(app::kClientExtent.height)};
  EXPECT_EQ(testing_support::CaptionProblems(shown, extent), std::vector<std::string>{});
}

// The window asks for system colours; the test prefix has those of a new Windows user, which
// the form's standard colours are.
TEST_F(Win32Window, PaintsItsTextsOnTheSystemsColourOfAnActiveCaptionsGradient) {
  Open(0);
  HDC dc = GetDC(Form().Label1);
  const auto brush = reinterpret_cast<HBRUSH>(
      SendMessageA(Form().Handle, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                   reinterpret_cast<LPARAM>(Form().Label1)));
  const COLORREF behind_text = GetBkColor(dc);
  ReleaseDC(Form().Label1, dc);
  LOGBRUSH painted{};
  ASSERT_NE(GetObjectA(brush, sizeof painted, &painted), 0);
  const app::Colour standard = app::StandardColour(app::kBackground);
  const COLORREF expected = RGB(standard.red, standard.green, standard.blue);
  EXPECT_EQ(GetSysColor(COLOR_GRADIENTACTIVECAPTION), expected);
  EXPECT_EQ(painted.lbColor, expected);
  EXPECT_EQ(behind_text, expected);
}

TEST_F(Win32Window, OpensInTheStateItWasStartedWithAndRecountsBeforeAppearing) {
  testing_support::MakeDataFolder(Dir(), 3);
  const struct {
    int show_command;
    bool maximised;
    bool minimised;
  } cases[] = {{SW_SHOWMAXIMIZED, true, false},
               {SW_SHOWMINNOACTIVE, false, true},
               {SW_SHOWNORMAL, false, false},
               {SW_SHOWDEFAULT, false, false},
               {SW_SHOWMINIMIZED, false, false}};
  for (const auto& c : cases) {
    ::StoredCount.clear();
    TForm1 form;
    form.Show(c.show_command);
    EXPECT_EQ(IsZoomed(form.Handle) != 0, c.maximised) << c.show_command;
    EXPECT_EQ(IsIconic(form.Handle) != 0, c.minimised) << c.show_command;
    EXPECT_EQ(WindowText(form.Button2), "3") << c.show_command;
    Pump();
  }
}

// On the ordinary screen of 96 pixels per inch, and again on its own in a wine prefix set to
// a finer screen, whose resolution it is told.
TEST_F(Win32Window, OnAFinerScreenTheFontKeepsItsPointSizeAndTheLayoutGrowsWithIt) {
  const char* told = std::getenv("VOZZALINI_TEST_PIXELS_PER_INCH");
  HDC screen = GetDC(nullptr);
  const int pixels_per_inch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  ASSERT_EQ(pixels_per_inch, told == nullptr ? 96 : std::atoi(told));
  const double resolution_ratio = pixels_per_inch / 96.0;

  Open(0);
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(Form().StaticText1, WM_GETFONT, 0, 0)),
             sizeof font, &font);
  EXPECT_EQ(-font.lfHeight, Form().Scaled(11));
  EXPECT_GE(-font.lfHeight, 11 * resolution_ratio * 0.9);
  RECT box;
  GetWindowRect(Form().Button1, &box);
  // 505 pixels wide as drawn; the text height's rounding keeps it near the resolution's ratio.
  EXPECT_GE(box.right - box.left, 505 * resolution_ratio * 0.9);
  EXPECT_LE(box.right - box.left, 505 * resolution_ratio * 1.3);
  RECT outer;
  GetWindowRect(Form().Handle, &outer);
  EXPECT_EQ(outer.right - outer.left, 544);
  EXPECT_EQ(outer.bottom - outer.top, 307);
}

TEST_F(Win32Window, ScrollBarsAppearWhenTheClientAreaIsSmallerThanTheControls) {
  Open(0);
  const auto bars = [&] {
    const LONG style = GetWindowLongA(Form().Handle, GWL_STYLE);
    return std::make_pair((style & WS_HSCROLL) != 0, (style & WS_VSCROLL) != 0);
  };
  EXPECT_EQ(bars(), std::make_pair(false, false));
  SetWindowPos(Form().Handle, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  EXPECT_EQ(bars(), std::make_pair(true, true));
  // An arrow of either bar moves the controls by a line of the form's.
  for (const auto& [bar, message] :
       {std::make_pair(SB_HORZ, WM_HSCROLL), std::make_pair(SB_VERT, WM_VSCROLL)}) {
    SendMessageA(Form().Handle, message, SB_LINEDOWN, 0);
    EXPECT_EQ(GetScrollPos(Form().Handle, bar), Form().Scaled(app::kScrollLine)) << bar;
    SendMessageA(Form().Handle, message, SB_LINEUP, 0);
    EXPECT_EQ(GetScrollPos(Form().Handle, bar), 0) << bar;
  }
  SetWindowPos(Form().Handle, nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  EXPECT_EQ(bars(), std::make_pair(false, false));
}

}  // namespace

namespace testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, WindowScenarios, Win32Launcher);
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, CommandScenarios, Win32Launcher);
}  // namespace testing_support
