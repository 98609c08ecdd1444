#pragma once

#include <QColor>

namespace app {

// Fixed stand-ins for the Windows system colours the window is drawn in (their standard
// values).
inline const QColor kGradientActiveCaption{0xB9, 0xD1, 0xEA};
inline const QColor kWindowText{0x00, 0x00, 0x00};
inline const QColor kWindow{0xFF, 0xFF, 0xFF};
inline const QColor kButtonShadow{0xA0, 0xA0, 0xA0};
inline const QColor kButtonHighlight{0xFF, 0xFF, 0xFF};

}  // namespace app
