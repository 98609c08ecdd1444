#pragma once

#include <windows.h>

#include <cstdint>

namespace player::win32 {

// The look's 0xRRGGBB colours as GDI takes them.
inline COLORREF Colour(std::uint32_t rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace player::win32
