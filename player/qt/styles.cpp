/*
 * Turns the player's look values into Qt style sheets and palette colours. The button and key cap
 * styles each open a rule with their own colours and border, then hand their sizes to one shared
 * helper that scales them and closes the rule. Nothing is kept between calls, so a change of
 * window scale means building the strings again and setting them again.
 */
#include "player/qt/styles.h"

#include <QPalette>
#include <QWidget>

#include "player/player_look.h"
#include "player/qt/colour.h"
#include "player/qt/faces.h"

namespace player {

QString Css(std::uint32_t rgb) { return Qolour(rgb).name(); }

namespace {

// A help's sizes at full scale, each with the least it may shrink to in a small window.
struct HelpSizes {
  // The style functions fill these by position, each size followed by its least, so a new field or
  // another order must be matched in both lists.
  int radius, min_radius;
  int padding_y, min_padding_y;
  int padding_x, min_padding_x;
  int pixel_size, min_pixel_size;
};

// What ends the first rule of a help's style: its corners, padding and bold faces, scaled.
QString SizedRuleEnd(const HelpSizes& sizes, double scale) {
  // QString::arg fills the lowest marker left, so the calls follow the numbers and not the places
  // in the text: %5 stands before %4 yet is filled last. The closing brace ends a rule the caller
  // must have opened.
  return QStringLiteral(
             " border-radius: %1px; padding: %2px %3px; font-family: %5;"
             " font-size: %4px; font-weight: bold; }")
      .arg(look::ChromePixels(sizes.radius, scale, sizes.min_radius))
      .arg(look::ChromePixels(sizes.padding_y, scale, sizes.min_padding_y))
      .arg(look::ChromePixels(sizes.padding_x, scale, sizes.min_padding_x))
      .arg(look::ChromePixels(sizes.pixel_size, scale, sizes.min_pixel_size))
      .arg(CssFaces());
}

}  // namespace

QString ButtonStyle(double scale) {
  constexpr HelpSizes kSizes{look::kButtonRadius,    look::kMinButtonRadius,
                             look::kButtonPaddingY,  look::kMinButtonPaddingY,
                             look::kButtonPaddingX,  look::kMinButtonPaddingX,
                             look::kButtonPixelSize, look::kMinButtonPixelSize};
  // Hover, pressed and focus come after the plain rule. Pressed follows hover because a button
  // under the mouse matches both and the later rule wins.
  return QStringLiteral("QPushButton { background: %1; color: %2; border: none;")
             .arg(Css(look::kButtonColour), Css(look::kButtonTextColour)) +
         SizedRuleEnd(kSizes, scale) +
         QStringLiteral(
             "QPushButton:hover { background: %1; }"
             "QPushButton:pressed { background: %2; }"
             "QPushButton:focus { outline: none; border: %3px solid %4; }")
             .arg(Css(look::kButtonHoverColour), Css(look::kButtonPressedColour))
             .arg(look::kFocusBorder)
             .arg(Css(look::kFocusColour));
}

QString KeyStyle(double scale) {
  constexpr HelpSizes kSizes{look::kKeyRadius,      look::kMinKeyRadius,   look::kKeyPaddingY,
                             look::kMinKeyPaddingY, look::kKeyPaddingX,    look::kMinKeyPaddingX,
                             look::kKeyPixelSize,   look::kMinKeyPixelSize};
  return QStringLiteral("QLabel { color: %1; border: %2px solid %3;")
             .arg(Css(look::kKeyColour))
             .arg(look::kKeyBorder)
             .arg(Css(look::kKeyBorderColour)) +
         SizedRuleEnd(kSizes, scale);
}

void SetTextColour(QWidget* widget, std::uint32_t rgb) {
  // A copy is changed and set back, so the widget's other palette roles stay as they were.
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, Qolour(rgb));
  widget->setPalette(palette);
}

}  // namespace player
