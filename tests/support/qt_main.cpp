#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/every_test.h"

// Window tests drive the real window on the offscreen platform, with no display needed.
int main(int argc, char** argv) {
  testing_support::PrepareTestProcess();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setApplicationName("Vozzalini 1.0");
  return testing_support::RunEveryTest();
}
