#pragma once

#include <filesystem>

namespace player::win32 {

// The folder of the running program, whatever letters its path holds.
std::filesystem::path ProgramFolder();

}  // namespace player::win32
