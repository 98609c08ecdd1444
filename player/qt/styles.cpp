#include "player/qt/styles.h"

#include <QPalette>
#include <QWidget>

#include "player/player_look.h"
#include "player/qt/colour.h"
#include "player/qt/faces.h"

namespace player {

QString Css(std::uint32_t rgb) { return Qolour(rgb).name(); }

QString ButtonStyle(double scale) {
  return QStringLiteral(
             "QPushButton { background: %5; color: %6; border: none; border-radius: %1px;"
             " padding: %2px %3px; font-family: %9;"
             " font-size: %4px; font-weight: bold; }"
             "QPushButton:hover { background: %7; }"
             "QPushButton:pressed { background: %8; }"
             "QPushButton:focus { outline: none; border: %10px solid %11; }")
      .arg(look::ChromePixels(look::kButtonRadius, scale, look::kMinButtonRadius))
      .arg(look::ChromePixels(look::kButtonPaddingY, scale, look::kMinButtonPaddingY))
      .arg(look::ChromePixels(look::kButtonPaddingX, scale, look::kMinButtonPaddingX))
      .arg(look::ChromePixels(look::kButtonPixelSize, scale, look::kMinButtonPixelSize))
      .arg(Css(look::kButtonColour), Css(look::kButtonTextColour), Css(look::kButtonHoverColour),
           Css(look::kButtonPressedColour), CssFaces())
      .arg(look::kFocusBorder)
      .arg(Css(look::kFocusColour));
}

QString KeyStyle(double scale) {
  return QStringLiteral(
             "QLabel { color: %5; border: %6px solid %7; border-radius: %1px;"
             " padding: %2px %3px; font-family: %8;"
             " font-size: %4px; font-weight: bold; }")
      .arg(look::ChromePixels(look::kKeyRadius, scale, look::kMinKeyRadius))
      .arg(look::ChromePixels(look::kKeyPaddingY, scale, look::kMinKeyPaddingY))
      .arg(look::ChromePixels(look::kKeyPaddingX, scale, look::kMinKeyPaddingX))
      .arg(look::ChromePixels(look::kKeyPixelSize, scale, look::kMinKeyPixelSize))
      .arg(Css(look::kKeyColour))
      .arg(look::kKeyBorder)
      .arg(Css(look::kKeyBorderColour), CssFaces());
}

void SetTextColour(QWidget* widget, std::uint32_t rgb) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, Qolour(rgb));
  widget->setPalette(palette);
}

}  // namespace player
