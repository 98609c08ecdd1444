#pragma once

namespace app {

// The face to ask the system for in place of one of the form's faces: that face where it is
// installed, otherwise its substitute, which the program carries and registers for itself
// (for this process alone) the first time it is needed.
const char* FaceToUse(const char* design_face);

}  // namespace app
