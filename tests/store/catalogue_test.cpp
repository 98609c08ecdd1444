/*
 * Counts the entries of the data folder inside a temporary installation folder, formats such
 * counts for display, and runs the directory search on name patterns. A count of -1 stands for a
 * folder that cannot be listed, which keeps it apart from an empty one, and the display texts
 * carry that -1 through unchanged. Paths are joined by plain concatenation, so the temporary path
 * has to end in a separator.
 */
#include "store/catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/directory_search.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::MakeDataFolder;
using testing_support::TempDir;
using testing_support::WriteFile;

TEST(CatalogueCount, CountsEveryEntryOfTheDataFolder) {
  TempDir install;
  MakeDataFolder(install.path(), 25);
  EXPECT_EQ(store::CatalogueCount(install.path()), 25);

  WriteFile(install.path() + "vozzalini/.nascosto", "");
  EXPECT_EQ(store::CatalogueCount(install.path()), 26);

  // The subfolder itself adds one, from 26 to 27.
  std::filesystem::create_directory(install.path() + "vozzalini/cartella");
  WriteFile(install.path() + "vozzalini/cartella/dentro.txt", "");  // not counted: one level only
  EXPECT_EQ(store::CatalogueCount(install.path()), 27);
}

TEST(CatalogueCount, EmptyFolderIsZeroAndMissingFolderIsMinusOne) {
  TempDir install;
  // Must run before MakeDataFolder, while the data folder does not exist yet.
  EXPECT_EQ(store::CatalogueCount(install.path()), -1);
  MakeDataFolder(install.path(), 0);
  EXPECT_EQ(store::CatalogueCount(install.path()), 0);
  // An installation folder that names nothing (a whole executable path).
  EXPECT_EQ(store::CatalogueCount(install.path() + "Vozzalini.EXE"), -1);
}

TEST(CatalogueCount, DataFolderThatIsAFileCountsAsMissing) {
  TempDir install;
  WriteFile(install.path() + "vozzalini", "not a folder");
  EXPECT_EQ(store::CatalogueCount(install.path()), -1);
}

TEST(CountTexts, AreNeverPadded) {
  const struct {
    std::int32_t count;
    const char* text;
    const char* panel;
  } cases[] = {{25, "25", "25 REBUS PRESENTI"},
               {0, "0", "0 REBUS PRESENTI"},
               {-1, "-1", "-1 REBUS PRESENTI"},
               {7, "7", "7 REBUS PRESENTI"}};
  for (const auto& c : cases) {
    const auto texts = store::CountTextsFor(c.count);
    EXPECT_EQ(texts.count, c.text);
    EXPECT_EQ(texts.panel, c.panel);
  }
}

TEST(DirectorySearch, ListsDotEntriesAndMatchesNamePatterns) {
  TempDir dir;
  WriteFile(dir.path() + "a.txt", "");
  WriteFile(dir.path() + "b.dat", "");
  WriteFile(dir.path() + "senza_punto", "");
  const auto count = [&](const std::string& pattern) {
    platform::DirectorySearch search;
    int found = 0;
    // FindFirst already delivers the first match, so the body runs before FindNext is called; with
    // no match it never runs.
    for (bool more = search.FindFirst(dir.path() + pattern); more; more = search.FindNext()) {
      ++found;
    }
    search.Close();
    // Closing a search a second time must do no harm.
    search.Close();
    return found;
  };
  // "*.*" and "*" match every name, one without a dot too.
  EXPECT_EQ(count("*.*"), 5);
  // The three files plus the "." and ".." entries make 5.
  EXPECT_EQ(count("*"), 5);
  EXPECT_EQ(count("*.txt"), 1);
  EXPECT_EQ(count("nessuno"), 0);
}

}  // namespace
