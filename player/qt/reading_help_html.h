#pragma once

#include <QString>

namespace player {

// The shared help on reading as rich text for a text view: the introduction, then the table
// with each kind of cell in its own style, at the window's scale.
QString ReadingHelpHtml(double scale);

}  // namespace player
