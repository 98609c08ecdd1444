#include <cstdlib>
#include <filesystem>

#include "tests/support/every_test.h"

namespace testing_support {

void PrepareTestProcess() {
  std::filesystem::create_directories(VOZZALINI_TEST_TEMP);
  setenv("TMPDIR", VOZZALINI_TEST_TEMP, 1);
  // Whatever a test or a program it starts remembers for its user stays in the build folder.
  setenv("XDG_DATA_HOME", VOZZALINI_TEST_TEMP "/data", 1);
}

}  // namespace testing_support
