/*
 * Derives the installation folder from the executable's path, then builds the paths of the
 * catalogue, work file, player and numbered rebus files from it. The folder is put in front of
 * each name as it stands, with no separator added, so it must already end in one. A path that does
 * not end in the expected executable name comes back whole, and the names are then appended even
 * to that.
 */
#include "store/installation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/path.h"

namespace {

// Cases are written with '/' and turned into the system's own separator, so they hold on both.
std::string Native(std::string path) {
  std::replace(path.begin(), path.end(), '/', platform::kPathSeparator[0]);
  return path;
}

// The name must match in case, be the last part of the path and follow a separator. So
// "altro-vozzalini.exe" and a bare "vozzalini.exe" come back uncut, and a folder named
// vozzalini.exe further up is left alone.
TEST(InstallDirFromExe, CutsOnlyTheExecutablesOwnName) {
  struct Case {
    const char* exe_path;
    const char* install_dir;
  } const cases[] = {
      {"/opt/giochi/vozzalini.exe", "/opt/giochi/"},
      {"/opt/giochi/Vozzalini.EXE", "/opt/giochi/Vozzalini.EXE"},
      {"/opt/giochi/vozzalini", "/opt/giochi/vozzalini"},
      {"/opt/giochi/altro-vozzalini.exe", "/opt/giochi/altro-vozzalini.exe"},
      {"/opt/vozzalini.exe/giochi/vozzalini.exe", "/opt/vozzalini.exe/giochi/"},
      {"/opt/vozzalini.exe/giochi/launcher", "/opt/vozzalini.exe/giochi/launcher"},
      {"vozzalini.exe", "vozzalini.exe"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store::InstallDirFromExe(Native(c.exe_path), "vozzalini.exe"), Native(c.install_dir))
        << c.exe_path;
  }
}

TEST(Layout, ComposesEveryPathByPlainConcatenation) {
  const std::string dir = Native("/opt/giochi/");
  EXPECT_EQ(store::CataloguePattern(dir), Native("/opt/giochi/vozzalini/*.*"));
  EXPECT_EQ(store::WorkFilePath(dir), Native("/opt/giochi/vozzalino.txt"));
  EXPECT_EQ(store::PlayerPath(dir), Native("/opt/giochi/vozzalino.exe"));
  EXPECT_EQ(store::RebusFilePathFromDigits(dir, "0012"),
            Native("/opt/giochi/vozzalini/vozzalino_0012.txt"));
  // The digits go in untouched, whatever they are.
  EXPECT_EQ(store::RebusFilePathFromDigits(dir, "00-31"),
            Native("/opt/giochi/vozzalini/vozzalino_00-31.txt"));
  // A whole executable path as the folder: names follow it directly, as composed.
  EXPECT_EQ(store::CataloguePattern(Native("/opt/Vozzalini.EXE")),
            Native("/opt/Vozzalini.EXEvozzalini/*.*"));
}

// Numbers are filled with zeros to four digits: 7 gives 0007 and 100 gives 0100. Everything below
// 10 gets three zeros, so -5 becomes 000-5.
TEST(Layout, NamesRebusNumbersByTheirBand) {
  struct Case {
    std::int32_t number;
    const char* name;
  } const cases[] = {
      {1, "vozzalino_0001.txt"},    {7, "vozzalino_0007.txt"},    {9, "vozzalino_0009.txt"},
      {10, "vozzalino_0010.txt"},   {99, "vozzalino_0099.txt"},   {100, "vozzalino_0100.txt"},
      {999, "vozzalino_0999.txt"},  {1000, "vozzalino_1000.txt"}, {1234, "vozzalino_1234.txt"},
      {9999, "vozzalino_9999.txt"}, {0, "vozzalino_0000.txt"},    {-5, "vozzalino_000-5.txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store::RebusFilePathFromNumber(Native("/g/"), c.number),
              Native("/g/vozzalini/") + c.name)
        << c.number;
  }
  // From 10000 up there is no name, and the result is an empty optional rather than a longer
  // number.
  for (const std::int32_t no_name : {10000, 123456, 2147483647}) {
    EXPECT_FALSE(store::RebusFilePathFromNumber(Native("/g/"), no_name).has_value()) << no_name;
  }
}

}  // namespace
