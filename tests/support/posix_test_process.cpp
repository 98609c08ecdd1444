#include <cstdlib>
#include <filesystem>

#include "tests/support/every_test.h"

namespace testing_support {

void PrepareTestProcess() {
  std::filesystem::create_directories(VOZZALINI_TEST_TEMP);
  setenv("TMPDIR", VOZZALINI_TEST_TEMP, 1);
}

}  // namespace testing_support
