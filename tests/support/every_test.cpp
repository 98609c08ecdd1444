#include "tests/support/every_test.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace testing_support {

int RunEveryTest() {
  const int result = RUN_ALL_TESTS();
  if (::testing::GTEST_FLAG(list_tests)) return result;
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  if (unit.test_to_run_count() == 0) {
    std::fprintf(stderr, "No test ran: the filter matches none.\n");
    return 1;
  }
  if (unit.skipped_test_count() > 0) {
    std::fprintf(stderr, "%d test(s) skipped: a skipped test checks nothing.\n",
                 unit.skipped_test_count());
    return 1;
  }
  return result;
}

}  // namespace testing_support
