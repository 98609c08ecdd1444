#include <gtest/gtest.h>

#include <QApplication>

// Window tests drive the real window on the offscreen platform, with no display needed.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setApplicationName("Vozzalini 1.0");
  return RUN_ALL_TESTS();
}
