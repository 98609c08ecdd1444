#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/form.h"

// Whether every caption of the launcher's window can be read whole, from what a front end
// measured of each control with the font it really draws in; stated once for both.
namespace testing_support {

struct ShownControl {
  const app::Control* control;
  // The control's rectangle in the client area, and the part of it its caption may use.
  app::Rect box;
  app::Rect room;
  // The caption as the control lays it out (wrapped where the control wraps, aligned as it
  // aligns), in the client area; a control without a caption has none.
  bool has_text;
  app::Rect text;
  // The face the caption is drawn in.
  std::string face;
};

// One line for each control of the form that shows no caption, each caption drawn in a face
// that is neither its design face nor that face's substitute, larger than its control's room,
// reaching under another control, crossing the edge of a bevel or leaving the controls'
// extent; empty when all can be read.
std::vector<std::string> CaptionProblems(std::span<const ShownControl> shown, app::Size extent);

// Where a text of that size lies in the room when the control centres it, or keeps it at the
// top left.
app::Rect PlaceText(const app::Rect& room, int width, int height, bool centred_across,
                    bool centred_down);

}  // namespace testing_support
