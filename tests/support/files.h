#pragma once

#include <string>

namespace testing_support {

void WriteFile(const std::string& path, const std::string& content);
std::string ReadFile(const std::string& path);
bool Exists(const std::string& path);

// An installation as users have it: an executable path ending in "vozzalini.exe" and a
// data folder holding rebus files 1..count, each with its own content (RebusContent).
std::string RebusContent(int number);
void MakeDataFolder(const std::string& install_dir, int count);

}  // namespace testing_support
