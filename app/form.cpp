/*
 * Holds the window's layout as one constant table and answers from it: controls by name, in
 * declared order or in Tab order. The Tab chain is built at compile time and points into the
 * table, so the spans and pointers handed out last as long as the program. The remaining functions
 * compute fonts, colours and outline bands from their arguments and constants alone.
 */
#include "app/form.h"

#include <array>
#include <cstring>

namespace app {
namespace {

constexpr Font kNarrow15Bold{"Arial Narrow", 15, true};
constexpr Font kNarrow16{"Arial Narrow", 16, false};
constexpr Font kNarrow16Bold{"Arial Narrow", 16, true};
constexpr Font kArial16{"Arial", 16, false};
constexpr Font kArial13{"Arial", 13, false};

using enum ControlKind;

// clang-format off
constexpr std::array<Control, 14> kControls{{
  {"Button1", PushButton, {8, 8, 505, 57},
   "ESEGUI UN REBUS A CASO (CHIUDERE LA FINESTRA UNA VOLTA FINITO)", kNarrow15Bold, 0, nullptr},
  {"Button2", PushButton, {408, 136, 97, 25}, "", kArial16, 1, nullptr},
  {"Label1", Label, {209, 138, 188, 20}, "ULTIMO REBUS ESEGUITO N.", kNarrow16Bold, -1, nullptr},
  {"Button3", PushButton, {432, 215, 81, 41}, "ESCI", kWindowFont, 2, nullptr},
  {"SpinEdit1", DigitField, {192, 207, 33, 30}, "0", kNarrow16, 3, "Migliaia"},
  {"SpinEdit2", DigitField, {232, 207, 33, 30}, "0", kNarrow16, 4, "Centinaia"},
  {"SpinEdit3", DigitField, {272, 207, 33, 30}, "0", kNarrow16, 5, "Decine"},
  {"SpinEdit4", DigitField, {312, 207, 33, 30}, "1", kNarrow16, 6, "Unit\u00e0"},
  {"Button4", PushButton, {16, 200, 169, 48}, "ESEGUI IL REBUS N.", kArial13, 7, nullptr},
  {"Bevel1", Bevel, {8, 192, 345, 64}, "", kWindowFont, -1, nullptr},
  {"Panel1", Panel, {8, 128, 193, 41}, "0001 REBUS PRESENTI", kNarrow16, 8, nullptr},
  {"Bevel2", Bevel, {200, 128, 313, 41}, "", kWindowFont, -1, nullptr},
  {"StaticText1", StaticText, {10, 80, 492, 17},
   "PER CHIUDERE LA FINESTRA DI GIOCO DEI REBUS USARE LE COMBINAZIONI ALT-F4 OPPURE",
   kWindowFont, 9, nullptr},
  {"StaticText2", StaticText, {10, 96, 417, 17},
   "CTRL-Q - PER INGRANDIRE L'AREA DI GIOCO USARE LA COMBINAZIONE CTRL-F", kWindowFont, 10,
   nullptr},
}};
// clang-format on

// Panels and static texts keep a tab stop that Tab never reaches.
constexpr std::array<const Control*, 8> MakeTabChain() {
  std::array<const Control*, 8> chain{};
  for (const Control& control : kControls) {
    // The tab order is the index itself, so the focusable controls must number 0 to 7 without gaps
    // or repeats: a gap leaves a null entry, a repeat replaces one, and a number outside that
    // range fails to compile.
    if (TakesFocus(control.kind)) chain[static_cast<std::size_t>(control.tab_order)] = &control;
  }
  return chain;
}

constexpr std::array<const Control*, 8> kTabChain = MakeTabChain();

}  // namespace

int WindowFontPixelsAt(int pixels_per_inch) {
  if (pixels_per_inch <= 0) return kWindowFont.pixels;
  // To the nearest pixel, halves up, as the system rounds a point size.
  const long long scaled = static_cast<long long>(kWindowFont.pixels) * pixels_per_inch;
  // Adding 48 before dividing by 96 does the rounding: at 120 pixels per inch, 11 * 120 + 48 =
  // 1368, which gives 14.
  return static_cast<int>((scaled + kDesignPixelsPerInch / 2) / kDesignPixelsPerInch);
}

const char* SubstituteFace(const char* face) {
  return std::strcmp(face, "Arial Narrow") == 0 ? "Liberation Sans Narrow" : "Liberation Sans";
}

Colour StandardColour(SystemColour colour) {
  switch (colour) {
    case SystemColour::GradientActiveCaption:
      return {0xB9, 0xD1, 0xEA};
    case SystemColour::WindowText:
      return {0x00, 0x00, 0x00};
    case SystemColour::Window:
      return {0xFF, 0xFF, 0xFF};
    case SystemColour::ButtonShadow:
      return {0xA0, 0xA0, 0xA0};
    case SystemColour::ButtonHighlight:
      return {0xFF, 0xFF, 0xFF};
  }
  // Reached only by a value outside the enumeration, which comes out black.
  return {};
}

std::array<Band, 4> LoweredOutline(const Rect& box) {
  const int x = box.left;
  const int y = box.top;
  const int w = box.width;
  const int h = box.height;
  // A 10 by 6 box at 0,0 gets shadow on x 0 to 8 of the top row and y 1 to 4 of the left column,
  // then highlight on all of row 5 and y 0 to 4 of column 9.
  return {{
      {{x, y, w - 1, 1}, SystemColour::ButtonShadow},
      {{x, y + 1, 1, h - 2}, SystemColour::ButtonShadow},
      {{x, y + h - 1, w, 1}, SystemColour::ButtonHighlight},
      {{x + w - 1, y, 1, h - 1}, SystemColour::ButtonHighlight},
  }};
}

std::span<const Control> Controls() { return kControls; }

const Control* FindControl(const char* name) {
  for (const Control& control : kControls) {
    // Compares characters, not pointers, so the case must match and the name must not be null.
    if (std::strcmp(control.name, name) == 0) return &control;
  }
  return nullptr;
}

std::span<const Control* const> TabChain() { return kTabChain; }

}  // namespace app
