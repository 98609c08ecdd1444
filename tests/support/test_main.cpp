/*
 * Prepares the process before GoogleTest reads its arguments and the tests run.
 */
#include <gtest/gtest.h>

#include "tests/support/every_test.h"

int main(int argc, char** argv) {
  testing_support::PrepareTestProcess();
  ::testing::InitGoogleTest(&argc, argv);
  return testing_support::RunEveryTest();
}
