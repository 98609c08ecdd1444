/*
 * Pins the text of the store's Windows paths. The install folder is cut from the executable's path
 * and keeps its final backslash, because the other paths are made by appending names straight to
 * it.
 */
#include <gtest/gtest.h>

#include "store/layout.h"

namespace {

// The cut needs a backslash and then exactly this name, case included, at the end of the path;
// otherwise the whole path comes back. A folder of the same name earlier in the path stays.
TEST(InstallDirFromExe, CutsOnlyTheExecutablesOwnName) {
  struct Case {
    const char* exe_path;
    const char* install_dir;
  } const cases[] = {
      {"C:\\Giochi\\vozzalini.exe", "C:\\Giochi\\"},
      {"C:\\vozzalini.exe", "C:\\"},
      {"C:\\Giochi\\Vozzalini.EXE", "C:\\Giochi\\Vozzalini.EXE"},
      {"C:\\Giochi\\vozzalini", "C:\\Giochi\\vozzalini"},
      {"C:\\Giochi\\altro-vozzalini.exe", "C:\\Giochi\\altro-vozzalini.exe"},
      {"C:\\vozzalini.exe\\Giochi\\vozzalini.exe", "C:\\vozzalini.exe\\Giochi\\"},
      {"\\\\server\\share\\vozzalini.exe", "\\\\server\\share\\"},
      // A forward slash is no separator in the path the system reports for the program.
      {"C:/Giochi/vozzalini.exe", "C:/Giochi/vozzalini.exe"},
      {"vozzalini.exe", "vozzalini.exe"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store::InstallDirFromExe(c.exe_path, "vozzalini.exe"), c.install_dir) << c.exe_path;
  }
}

TEST(Layout, ComposesEveryPathAsWindowsWritesIt) {
  const std::string dir = "C:\\Giochi\\";
  EXPECT_EQ(store::CataloguePattern(dir), "C:\\Giochi\\vozzalini\\*.*");
  EXPECT_EQ(store::WorkFilePath(dir), "C:\\Giochi\\vozzalino.txt");
  EXPECT_EQ(store::PlayerPath(dir), "C:\\Giochi\\vozzalino.exe");
  // The number form returns an optional, so an empty result fails this comparison too.
  EXPECT_EQ(store::RebusFilePathFromNumber(dir, 7), "C:\\Giochi\\vozzalini\\vozzalino_0007.txt");
  EXPECT_EQ(store::RebusFilePathFromNumber(dir, 1234), "C:\\Giochi\\vozzalini\\vozzalino_1234.txt");
  EXPECT_EQ(store::RebusFilePathFromDigits(dir, "0012"),
            "C:\\Giochi\\vozzalini\\vozzalino_0012.txt");
  // Digits given as text go in unchanged, a minus sign in the middle included.
  EXPECT_EQ(store::RebusFilePathFromDigits(dir, "00-31"),
            "C:\\Giochi\\vozzalini\\vozzalino_00-31.txt");
  // A whole executable path as the folder: names follow it directly, as composed.
  EXPECT_EQ(store::CataloguePattern("C:\\Giochi\\Vozzalini.EXE"),
            "C:\\Giochi\\Vozzalini.EXEvozzalini\\*.*");
}

// The zeros depend on the number's size, not on the width of its text: below 10 there are three,
// so -5 gives 000-5, five characters wide.
TEST(Layout, NamesRebusNumbersByTheirBand) {
  struct Case {
    std::int32_t number;
    const char* name;
  } const cases[] = {
      {1, "vozzalino_0001.txt"},    {9, "vozzalino_0009.txt"},    {10, "vozzalino_0010.txt"},
      {99, "vozzalino_0099.txt"},   {100, "vozzalino_0100.txt"},  {999, "vozzalino_0999.txt"},
      {1000, "vozzalino_1000.txt"}, {9999, "vozzalino_9999.txt"}, {-5, "vozzalino_000-5.txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store::RebusFilePathFromNumber("D:\\", c.number),
              std::string("D:\\vozzalini\\") + c.name)
        << c.number;
  }
  // 10000 is past the last band and yields no path.
  EXPECT_FALSE(store::RebusFilePathFromNumber("D:\\", 10000).has_value());
}

}  // namespace
