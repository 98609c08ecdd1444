#pragma once

#include <string_view>

#include "rebus/rebus_file.h"
#include "rebus/rebus_text.h"

namespace testing_support {

// A rebus file as read from disk, made from its text in place.
inline rebus::RebusFile RebusOfText(std::string_view text) {
  rebus::RebusFile file;
  file.rebus = rebus::ParseRebus(text);
  return file;
}

}  // namespace testing_support
