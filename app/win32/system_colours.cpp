/*
 * Translates the form's colours into system colour indexes and asks the system at each call;
 * nothing is cached, so a changed colour scheme is picked up at the next use.
 */
#include "app/win32/system_colours.h"

namespace app {
namespace {

int SystemColourIndex(SystemColour colour) {
  switch (colour) {
    case SystemColour::GradientActiveCaption:
      return COLOR_GRADIENTACTIVECAPTION;
    case SystemColour::WindowText:
      return COLOR_WINDOWTEXT;
    case SystemColour::Window:
      return COLOR_WINDOW;
    case SystemColour::ButtonShadow:
      return COLOR_BTNSHADOW;
    case SystemColour::ButtonHighlight:
      return COLOR_BTNHIGHLIGHT;
  }
  // Reached only by a value outside the cases above.
  return COLOR_WINDOW;
}

}  // namespace

COLORREF ColourOf(SystemColour colour) { return GetSysColor(SystemColourIndex(colour)); }

HBRUSH BrushOf(SystemColour colour) { return GetSysColorBrush(SystemColourIndex(colour)); }

}  // namespace app
