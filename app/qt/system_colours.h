#pragma once

#include <QColor>

#include "app/form.h"

namespace app {

// Linux has no system colours: the standard values stand in.
inline QColor ToQColor(SystemColour colour) {
  const Colour c = StandardColour(colour);
  return QColor(c.red, c.green, c.blue);
}

}  // namespace app
