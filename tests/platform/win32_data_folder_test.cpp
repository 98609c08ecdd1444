#include <stdlib.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/data_folder.h"

namespace {

// The roaming application data folder of the test's own prefix, which the system also names
// in APPDATA for every program it starts.
TEST(Win32UserDataFolder, IsVozzaliniInTheRoamingApplicationData) {
  const char* app_data = getenv("APPDATA");
  ASSERT_NE(app_data, nullptr);
  std::string expected = app_data;
  if (expected.back() != '\\') expected += '\\';
  EXPECT_EQ(platform::UserDataFolder(), expected + "Vozzalini\\");
}

}  // namespace
