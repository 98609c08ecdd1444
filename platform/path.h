/*
 * Supplies the system's path separator as a string, ready for joining paths.
 */
#pragma once

namespace platform {

#ifdef _WIN32
inline constexpr char kPathSeparator[] = "\\";
#else
inline constexpr char kPathSeparator[] = "/";
#endif

}  // namespace platform
