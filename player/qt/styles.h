#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// The style sheets and colours of the player's chrome, at the window's scale.
namespace player {

// A colour of the look as a style sheet writes it.
QString Css(std::uint32_t rgb);
QString ButtonStyle(double scale);
// The key cap beside a button.
QString KeyStyle(double scale);
void SetTextColour(QWidget* widget, std::uint32_t rgb);

}  // namespace player
