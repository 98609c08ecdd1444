// The difficulty grade in the Qt player's window, the scenarios shared with the Windows player,
// driven with real events on the offscreen platform.
#include "tests/support/player_grade_scenarios.h"
#include "tests/support/qt_player_driver.h"

namespace testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, GradeScenarios, QtPlayer);
}  // namespace testing_support
