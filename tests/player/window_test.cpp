// The Qt player window over its work file, offscreen: what it shows, how its text fits and how
// the window behaves, in the scenarios shared with the Windows player.
#include <gtest/gtest.h>

#include <filesystem>

#include "rebus/rebus_file.h"
#include "tests/support/player_lines_scenarios.h"
#include "tests/support/player_screen_scenarios.h"
#include "tests/support/qt_player_driver.h"

namespace {

// The rebus's lines read off the real window, opened on the work file and sized as asked.
struct QtPuzzleLines {
  static testing_support::ShownPuzzle Show(const rebus::RebusFile& work_file, int width,
                                           int height) {
    testing_support::QtPlayer player;
    player.Open(work_file);
    if (width > 0) player.Resize(width, height);
    return player.Puzzle();
  }
  static std::filesystem::path Samples() { return testing_support::QtPlayer::Samples(); }
};

}  // namespace

// The suites live in the scenarios' namespace; the front end is this file's.
namespace testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, PuzzleLinesTest, QtPuzzleLines);
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, ScreenScenarios, QtPlayer);
}  // namespace testing_support
