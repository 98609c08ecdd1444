#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include "player/player_look.h"

namespace player {

// The player's faces in their order, then whatever sans-serif face the system has.
inline QStringList TextFaces() {
  QStringList faces;
  for (const char* face : look::kFontFaces) faces << QString::fromLatin1(face);
  return faces;
}

// The same list for a style sheet.
inline QString CssFaces() {
  QString css;
  for (const QString& face : TextFaces()) css += QLatin1Char('\'') + face + QStringLiteral("', ");
  return css + QStringLiteral("sans-serif");
}

// The bold text font the player draws in, at a pixel size when one is given.
inline QFont TextFont(const QFont& base, int pixels = 0) {
  QFont font = base;
  font.setFamilies(TextFaces());
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  if (pixels > 0) font.setPixelSize(pixels);
  return font;
}

}  // namespace player
