// The commands behind the launcher's buttons and digit fields through the window without a
// toolkit: the same cases run on every system, and again over each front end's window.
#include "tests/support/double_launcher_driver.h"
#include "tests/support/launcher_command_scenarios.h"

namespace testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(WithoutToolkit, CommandScenarios, DoubleLauncher);
}  // namespace testing_support
