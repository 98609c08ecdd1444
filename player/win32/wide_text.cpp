/*
 * Converts UTF-8 to UTF-16 in two calls, the first asking only for the length; text that is empty
 * or too long for an int gives an empty string.
 */
#include "player/win32/wide_text.h"

#include <windows.h>

#include <climits>

namespace player::win32 {

std::wstring Widen(std::string_view utf8) {
  if (utf8.empty() || utf8.size() > INT_MAX) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

}  // namespace player::win32
