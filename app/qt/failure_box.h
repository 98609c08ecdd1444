#pragma once

#include <string>

namespace app {

// The failure box: the error icon, one OK button, captioned with the application's title.
void ShowFailureBox(const std::string& text);

}  // namespace app
