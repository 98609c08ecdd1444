// The commands behind the launcher's buttons and digit fields through the Qt window, driven
// with real mouse events on the offscreen platform.
#include "tests/support/launcher_command_scenarios.h"
#include "tests/support/qt_launcher_driver.h"

namespace testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, CommandScenarios, QtLauncher);
}  // namespace testing_support
