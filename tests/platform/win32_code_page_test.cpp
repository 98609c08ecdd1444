// An installation under a folder whose name holds accented and non-Latin letters: the
// manifest makes the process's code page UTF-8, so the "A" functions take such paths.
#include <windows.h>

#include <gtest/gtest.h>

#include "store/catalogue.h"
#include "store/installation.h"
#include "store/launch.h"
#include "tests/support/files.h"
#include "tests/support/recording_player.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadFile;
using testing_support::RebusContent;
using testing_support::WriteFile;

// "Giochi è à Ж λ", in UTF-8.
const std::string kFolderName = "Giochi \xc3\xa8 \xc3\xa0 \xd0\x96 \xce\xbb";

TEST(CodePage, IsUtf8) { EXPECT_EQ(GetACP(), 65001u); }

TEST(CodePage, InstallationUnderAnyLettersCountsCopiesAndStarts) {
  // The temporary folder itself is named in ASCII, so its removal needs no conversion.
  testing_support::TempDir base;
  const std::string install = base.path() + kFolderName + "\\";
  ASSERT_TRUE(CreateDirectoryA(install.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA((install + "vozzalini").c_str(), nullptr));
  for (int n = 1; n <= 3; ++n) {
    WriteFile(*store::RebusFilePathFromNumber(install, n), RebusContent(n));
  }
  EXPECT_EQ(store::CatalogueCount(install), 3);

  store::CopyFileStreamed(*store::RebusFilePathFromNumber(install, 2),
                          store::WorkFilePath(install));
  EXPECT_EQ(ReadFile(store::WorkFilePath(install)), RebusContent(2));

  // The player finds its own path through the same code page.
  testing_support::InstallRecordingPlayer(install);
  store::StartPlayer(store::PlayerPath(install), nullptr);
  EXPECT_EQ(testing_support::RecordedStarts(install), std::vector<std::string>{"maximized"});
  EXPECT_NE(ReadFile(install + "last-start.txt").find("program=" + store::PlayerPath(install)),
            std::string::npos);
}

}  // namespace
