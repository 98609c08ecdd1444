/*
 * Pins with literal Windows paths how the install folder is cut from the executable's path, and
 * how the data paths are built on that folder.
 */
#include <gtest/gtest.h>

#include "store/installation.h"

namespace {

TEST(InstallDirFromExe, ReadsWindowsPathsAsTheSystemWritesThem) {
  struct Case {
    const char* exe_path;
    const char* install_dir;
  } const cases[] = {
      {"C:\\Giochi\\vozzalini.exe", "C:\\Giochi\\"},
      {"C:\\vozzalini.exe", "C:\\"},
      {"\\\\server\\share\\vozzalini.exe", "\\\\server\\share\\"},
      // A forward slash is no separator in the path the system reports for the program.
      {"C:/Giochi/vozzalini.exe", "C:/Giochi/vozzalini.exe"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store::InstallDirFromExe(c.exe_path, "vozzalini.exe"), c.install_dir) << c.exe_path;
  }
}

TEST(Layout, ComposesPathsOnADrive) {
  // The folder ends in its backslash, just as the first case above expects InstallDirFromExe to
  // return it.
  const std::string dir = "C:\\Giochi\\";
  EXPECT_EQ(store::CataloguePattern(dir), "C:\\Giochi\\vozzalini\\*.*");
  // 1234 already fills four digits, so this case says nothing about padding.
  EXPECT_EQ(store::RebusFilePathFromNumber(dir, 1234), "C:\\Giochi\\vozzalini\\vozzalino_1234.txt");
}

}  // namespace
