// The difficulty grade in the Win32 player's window, the scenarios shared with the Qt player,
// over the real window driven with window messages.
#include "tests/support/player_grade_scenarios.h"
#include "tests/support/win32_player_driver.h"

namespace testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, GradeScenarios, Win32Player);
}  // namespace testing_support
