/*
 * Compares each measured caption with its room, the controls' extent and the other controls, and
 * returns every breach as a line of text. CaptionProblems pairs each control with all the others,
 * so its work grows with the square of their number. The rectangles must share one coordinate
 * system whose origin is the corner of the extent. PlaceText computes where a text lies in its
 * room, in the coordinates of that room.
 */
#include "tests/support/caption_room.h"

#include <sstream>

namespace testing_support {
namespace {

// The comparisons are strict, so rectangles that merely share an edge do not overlap: a text
// ending at x = 50 may stand beside a box that begins at 50.
bool Overlap(const app::Rect& a, const app::Rect& b) {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

bool Inside(const app::Rect& inner, const app::Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

std::string Describe(const app::Rect& r) {
  std::ostringstream text;
  text << r.width << "x" << r.height << " at " << r.left << "," << r.top;
  return text.str();
}

}  // namespace

std::vector<std::string> CaptionProblems(std::span<const ShownControl> shown, app::Size extent) {
  std::vector<std::string> problems;
  const app::Rect whole{0, 0, extent.width, extent.height};
  for (const ShownControl& one : shown) {
    const std::string name = one.control->name;
    if (!one.has_text) {
      // Only a bevel is drawn without a caption.
      if (one.control->kind != app::ControlKind::Bevel) problems.push_back(name + ": no caption");
      continue;
    }
    if (one.face != one.control->font.face &&
        one.face != app::SubstituteFace(one.control->font.face)) {
      problems.push_back(name + ": drawn in " + one.face);
    }
    // Only sizes are compared: a text 40 wide passes in a room 40 wide, wherever it lies.
    if (one.text.width > one.room.width || one.text.height > one.room.height) {
      problems.push_back(name + ": its caption takes " + Describe(one.text) + ", its room is " +
                         Describe(one.room));
    }
    if (!Inside(one.text, whole)) {
      problems.push_back(name + ": its caption (" + Describe(one.text) +
                         ") leaves the controls' extent");
    }
    for (const ShownControl& other : shown) {
      // A label is seen only where its text is: the rest is the form's own background.
      const bool label = other.control->kind == app::ControlKind::Label ||
                         other.control->kind == app::ControlKind::StaticText;
      // A label without text still counts with its whole box.
      const app::Rect& seen = label && other.has_text ? other.text : other.box;
      // The control is told from itself by address, so equal rectangles or names do not hide a
      // clash. Two labels whose texts overlap are reported twice, once from each side.
      if (&other == &one || !Overlap(one.text, seen)) continue;
      // A bevel frames what lies inside it; a text may sit within it, not across its edge.
      if (other.control->kind == app::ControlKind::Bevel && Inside(one.text, other.box)) continue;
      problems.push_back(name + ": its caption (" + Describe(one.text) + ") reaches " +
                         other.control->name + " (" + Describe(seen) + ")");
    }
  }
  return problems;
}

app::Rect PlaceText(const app::Rect& room, int width, int height, bool centred_across,
                    bool centred_down) {
  // In a room at 10 that is 100 wide, a text 40 wide starts at 10 + 60 / 2 = 40. One 120 wide
  // starts at 10 - 20 / 2 = 0, sticking out equally on both sides.
  const int left = centred_across ? room.left + (room.width - width) / 2 : room.left;
  const int top = centred_down ? room.top + (room.height - height) / 2 : room.top;
  return {left, top, width, height};
}

}  // namespace testing_support
