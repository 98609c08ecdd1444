#pragma once

#include <array>
#include <cstdint>
#include <span>

// What the launcher's window is, stated once for every toolkit: each front end renders this
// and forwards its events to TForm1's handlers.
namespace app {

struct Rect {
  int left;
  int top;
  int width;
  int height;
  constexpr int right() const { return left + width; }
  constexpr int bottom() const { return top + height; }
  constexpr bool operator==(const Rect&) const = default;
};

struct Size {
  int width;
  int height;
};

struct Font {
  const char* face;
  int pixels;  // character height
  bool bold;
};

// Colours the window names by system colour; where a system has no such colours, the
// standard values stand in.
struct Colour {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};
enum class SystemColour {
  GradientActiveCaption,
  WindowText,
  Window,
  ButtonShadow,
  ButtonHighlight
};
Colour StandardColour(SystemColour colour);

enum class ControlKind { PushButton, StaticText, Label, Panel, Bevel, DigitField };

constexpr bool TakesFocus(ControlKind kind) {
  return kind == ControlKind::PushButton || kind == ControlKind::DigitField;
}

// Labels and static texts are as wide as their caption in their own font, at the stated left,
// top and height: the substitute faces run a little wider than the design's.
constexpr bool SizedToCaption(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::StaticText;
}

// Bevels and panels draw a lowered outline around themselves.
constexpr bool HasLoweredOutline(ControlKind kind) {
  return kind == ControlKind::Bevel || kind == ControlKind::Panel;
}

struct Control {
  const char* name;
  ControlKind kind;
  Rect geometry;
  const char* caption;  // the text a control starts with; a digit field's is its value
  Font font;
  int tab_order;  // -1: none
  const char* accessible_name;
};

// The window's fourteen controls, in the order they are declared.
std::span<const Control> Controls();
// A band of one colour, painted as a filled rectangle.
struct Band {
  Rect box;
  SystemColour colour;
};

// The lowered outline just inside `box`, one pixel wide on every screen: the shadow along the
// top and left, the highlight along the bottom and right, which take the two corners they
// share with the shadow. The four bands do not overlap.
std::array<Band, 4> LoweredOutline(const Rect& box);

// The control of that name; nullptr for none.
const Control* FindControl(const char* name);
// The controls that Tab visits, in Tab order.
std::span<const Control* const> TabChain();

inline constexpr char kApplicationTitle[] = "Vozzalini 1.0";
inline constexpr char kCaption[] = "Vozzalini 1.0  -  Vozzalini - www.vozzalini.example.org";
// Frame and title bar included.
inline constexpr Rect kOuterGeometry{190, 124, 544, 307};
inline constexpr Font kWindowFont{"MS Sans Serif", 11, false};
inline constexpr SystemColour kBackground = SystemColour::GradientActiveCaption;
// The controls' extent; a smaller client area scrolls.
inline constexpr Size kClientExtent{513, 256};
// A click on a scroll bar's arrow moves the controls this far, at the design's scale.
inline constexpr int kScrollLine = 16;
// The window font's text height the layout was drawn for, in the design's face; another
// height in the same face scales the layout.
inline constexpr int kDesignTextHeight = 13;
// The screen resolution the layout was drawn for. The window font's 11 pixels are 8 points
// there; a finer screen draws those 8 points with more pixels, and the layout scales with
// the text height they give.
inline constexpr int kDesignPixelsPerInch = 96;

// The face that stands in for a design face where that face is not installed: the
// Liberation faces have Arial's and Arial Narrow's metrics, and the plain one is near enough
// MS Sans Serif's at the window font's size.
const char* SubstituteFace(const char* face);

// The window font's character height on a screen of that many pixels per inch; the design's
// height when the resolution is unknown (0 or less).
int WindowFontPixelsAt(int pixels_per_inch);

// The digit fields' arrow buttons: one above the other at the field's right, each this wide
// at the design's scale. A third of the field, as the window was drawn: a wider arrow leaves
// the system's entry box, with the margins it keeps for its font, no room for a digit.
inline constexpr int kDigitArrowWidth = 11;
inline constexpr char kUpArrowName[] = "Aumenta";
inline constexpr char kDownArrowName[] = "Diminuisci";

}  // namespace app
