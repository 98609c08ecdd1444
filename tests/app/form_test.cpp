/*
 * Checks the form's description and the digit rules as plain data and functions, without opening a
 * window. The Form tests walk the tables of controls, fonts and outline bands and compare them
 * with the expected order, extent, faces and pixels. The DigitRules tests run tables of texts
 * through reading, stepping, correcting and the filter for typed characters. The cases share no
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/digit_rules.h"
#include "app/form.h"

namespace {

TEST(Form, TabVisitsButtonsAndFieldsInOrderAndNothingElse) {
  std::vector<std::string> chain;
  // Names are copied into strings so that the comparison is of their text, not of pointers.
  for (const app::Control* control : app::TabChain()) chain.emplace_back(control->name);
  EXPECT_EQ(chain, (std::vector<std::string>{"Button1", "Button2", "Button3", "SpinEdit1",
                                             "SpinEdit2", "SpinEdit3", "SpinEdit4", "Button4"}));
}

TEST(Form, EveryControlIsNamedOnceAndLiesWithinTheExtent) {
  std::set<std::string> names;
  int right = 0, bottom = 0;
  for (const app::Control& control : app::Controls()) {
    EXPECT_TRUE(names.insert(control.name).second) << control.name;
    // Comparing addresses requires the very element of Controls(), not an equal copy.
    EXPECT_EQ(app::FindControl(control.name), &control);
    right = std::max(right, control.geometry.right());
    bottom = std::max(bottom, control.geometry.bottom());
  }
  EXPECT_EQ(names.size(), 14u);
  // Equality, not just a limit: the extent must end exactly where the furthest control does, with
  // no margin beyond it.
  EXPECT_EQ(right, app::kClientExtent.width);
  EXPECT_EQ(bottom, app::kClientExtent.height);
  EXPECT_EQ(app::FindControl("Form2"), nullptr);
}

// The size is 11 pixels at 96 per inch, scaled and rounded: 120 gives 13.75 and so 14, 144 gives
// 16.5 and so 17, 72 gives 8.25 and so 8. A resolution of zero or less falls back to 11.
TEST(Form, WindowFontKeepsItsPointSizeOnFinerScreens) {
  struct Case {
    int pixels_per_inch;
    int pixels;
  } const cases[] = {
      {96, 11}, {120, 14}, {144, 17}, {192, 22}, {72, 8}, {0, 11}, {-1, 11},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(app::WindowFontPixelsAt(c.pixels_per_inch), c.pixels) << c.pixels_per_inch;
  }
}

// Each face the window uses has the substitute with its metrics, the one both front ends ask
// for and the Windows program carries.
TEST(Form, EveryFaceOfTheWindowHasItsMetricCompatibleSubstitute) {
  const std::map<std::string, std::string> substitutes = {
      {"Arial Narrow", "Liberation Sans Narrow"},
      {"Arial", "Liberation Sans"},
      {"MS Sans Serif", "Liberation Sans"},
  };
  // The window's own font is put in by hand, since the loop gathers only the controls' fonts.
  std::set<std::string> used = {app::kWindowFont.face};
  for (const app::Control& control : app::Controls()) used.insert(control.font.face);
  for (const std::string& face : used) {
    // An ASSERT, because at() below would throw for a face that is not in the table.
    ASSERT_TRUE(substitutes.contains(face)) << face << " has no substitute in this table";
    EXPECT_EQ(app::SubstituteFace(face.c_str()), substitutes.at(face)) << face;
  }
}

// Every pixel of the box's edge is painted once, the inside not at all: shadow on the top and
// left, highlight on the bottom and right and on the two corners they share.
TEST(Form, LoweredOutlinePaintsEachEdgePixelOnceInItsColour) {
  using enum app::SystemColour;
  // The small boxes are the edge cases: 2 by 2 has no inside at all, and its left side lies at a
  // negative coordinate.
  for (const app::Rect box : {app::Rect{0, 0, 193, 41}, app::Rect{8, 192, 345, 64},
                              app::Rect{-3, 5, 2, 2}, app::Rect{10, 20, 3, 4}}) {
    const auto bands = app::LoweredOutline(box);
    const auto painted = [&](int x, int y) {
      std::vector<app::SystemColour> colours;
      for (const app::Band& band : bands) {
        const app::Rect& r = band.box;
        if (x >= r.left && x < r.right() && y >= r.top && y < r.bottom()) {
          colours.push_back(band.colour);
        }
      }
      return colours;
    };
    // right() and bottom() lie one past the box, so the last painted column and row are one less.
    const int right = box.right() - 1;
    const int bottom = box.bottom() - 1;
    // The scan goes one pixel beyond the box on each side, to catch a band that reaches outside
    // it.
    for (int y = box.top - 1; y <= box.bottom(); ++y) {
      for (int x = box.left - 1; x <= box.right(); ++x) {
        const bool edge = (x == box.left || x == right || y == box.top || y == bottom) &&
                          x >= box.left && x <= right && y >= box.top && y <= bottom;
        const auto colours = painted(x, y);
        ASSERT_EQ(colours.size(), edge ? 1u : 0u)
            << x << "," << y << " of " << box.width << "x" << box.height;
        if (!edge) continue;
        // The top row stops short of the right column and the left column short of the bottom row,
        // which leaves those corners to the highlight. In the 2 by 2 box one pixel is shadow and
        // three are highlight.
        const bool shadow = (y == box.top && x < right) || (x == box.left && y < bottom);
        EXPECT_EQ(colours[0], shadow ? ButtonShadow : ButtonHighlight) << x << "," << y;
      }
    }
  }
}

// Only a digit field's entry box keeps the room for its text: the arrows take a part of the
// field's width, leaving the box more than half.
TEST(Form, DigitFieldArrowsLeaveTheEntryBoxMostOfTheField) {
  int fields = 0;
  for (const app::Control& control : app::Controls()) {
    if (control.kind != app::ControlKind::DigitField) continue;
    ++fields;
    EXPECT_GT(app::kDigitArrowWidth, 0);
    EXPECT_GT(control.geometry.width - app::kDigitArrowWidth, control.geometry.width / 2)
        << control.name;
  }
  // Without this count the test would pass even if the loop met no digit field.
  EXPECT_EQ(fields, 4);
}

// Text that cannot be read counts as 0. Leading spaces are allowed but trailing ones are not, $
// and 0x introduce hexadecimal, and 2147483648, one past the largest 32-bit value, is unreadable
// too.
TEST(DigitRules, ReadingIsStrictAndNeverClamped) {
  const struct {
    const char* text;
    int reading;
  } cases[] = {{"0", 0},   {"7", 7},     {"12", 12}, {"-3", -3},       {"  4", 4},
               {"4 ", 0},  {"", 0},      {"-", 0},   {"+", 0},         {"1,5", 0},
               {"$A", 10}, {"0x1f", 31}, {"x", 0},   {"2147483648", 0}};
  for (const auto& c : cases) EXPECT_EQ(app::digit::Reading(c.text), c.reading) << c.text;
}

// A step adds to the reading and then clamps to 0 to 9: 12 less 1 is 11 and becomes 9, while abc
// reads as 0 and steps to 1. The two 32-bit limits check that the addition does not wrap round.
TEST(DigitRules, StepsAndCorrectionsClampToOneDigit) {
  const struct {
    const char* text;
    int delta;
    const char* stepped;
  } steps[] = {{"5", +1, "6"},  {"5", -1, "4"},          {"9", +1, "9"},
               {"0", -1, "0"},  {"2147483647", +1, "9"}, {"-2147483648", -1, "0"},
               {"-3", +1, "0"}, {"abc", +1, "1"},        {"12", -1, "9"}};
  for (const auto& s : steps) {
    EXPECT_EQ(app::digit::SteppedText(s.text, s.delta), s.stepped) << s.text << " " << s.delta;
  }

  // No value means that the text is left alone. That holds for a digit already in range and also
  // for unreadable text, so "9 " is not turned into 0.
  const struct {
    const char* text;
    std::optional<std::string> corrected;
  } leaving[] = {{"12", "9"},         {"-3", "0"},         {"$A", "9"},
                 {"5", std::nullopt}, {"-", std::nullopt}, {"", std::nullopt},
                 {"0", std::nullopt}, {"9 ", std::nullopt}};
  for (const auto& l : leaving) {
    EXPECT_EQ(app::digit::CorrectionOnLeaving(l.text), l.corrected) << l.text;
  }
}

// The separator is an argument, not a fixed character: the full stop is refused while the comma is
// the separator and accepted once it is the separator itself.
TEST(DigitRules, TypingTakesDigitsSignsTheSeparatorAndControlKeys) {
  for (const char32_t accepted : {U'0', U'9', U'+', U'-', U',', U'\b', U'\t', char32_t{0x7F}}) {
    EXPECT_TRUE(app::digit::AcceptsTyped(accepted, U',')) << static_cast<int>(accepted);
  }
  for (const char32_t refused : {U'a', U'x', U' ', U'.', U'\r', U'\n', U'\u00e8', U'$'}) {
    EXPECT_FALSE(app::digit::AcceptsTyped(refused, U',')) << static_cast<int>(refused);
  }
  EXPECT_TRUE(app::digit::AcceptsTyped(U'.', U'.'));
}

}  // namespace
