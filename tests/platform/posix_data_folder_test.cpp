/*
 * Checks which folder UserDataFolder picks from HOME and XDG_DATA_HOME, and that it raises when
 * neither gives one. Each test first makes a Variables object, which saves both variables, then
 * sets them case by case through the static Set. The environment belongs to the whole process, so
 * the destructor puts the saved values back for the tests that follow.
 */
#include <stdlib.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/data_folder.h"
#include "platform/failure.h"

namespace {

// The variables as a case sets them, put back afterwards.
class Variables {
 public:
  Variables() : home_(Get("HOME")), data_home_(Get("XDG_DATA_HOME")) {}
  ~Variables() {
    Set("HOME", home_);
    Set("XDG_DATA_HOME", data_home_);
  }
  // No value removes the variable, while an empty string sets it to empty; the cases below need
  // both.
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  // Copies the text at once, since a later setenv may overwrite what getenv returned.
  static std::optional<std::string> Get(const char* name) {
    const char* value = getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
  }
  std::optional<std::string> home_;
  std::optional<std::string> data_home_;
};

TEST(PosixUserDataFolder, FollowsXdgDataHomeWhenAbsoluteElseTheHomeDefault) {
  struct Case {
    std::optional<std::string> home;
    std::optional<std::string> data_home;
    std::string folder;
  };
  const Case cases[] = {
      {"/home/ada", std::nullopt, "/home/ada/.local/share/vozzalini/"},
      {"/home/ada/", std::nullopt, "/home/ada/.local/share/vozzalini/"},
      {"/home/ada", "/data/ada", "/data/ada/vozzalini/"},
      {"/home/ada", "/data/ada/", "/data/ada/vozzalini/"},
      {std::nullopt, "/data/ada", "/data/ada/vozzalini/"},
      // Empty or relative: not a folder by the XDG rules, so the default.
      {"/home/ada", "", "/home/ada/.local/share/vozzalini/"},
      {"/home/ada", "data/ada", "/home/ada/.local/share/vozzalini/"},
  };
  // Must come before the first Set, or a case's values would be saved as the originals.
  const Variables kept;
  for (const Case& c : cases) {
    Variables::Set("HOME", c.home);
    Variables::Set("XDG_DATA_HOME", c.data_home);
    EXPECT_EQ(platform::UserDataFolder(), c.folder)
        << "HOME=" << c.home.value_or("(unset)")
        << " XDG_DATA_HOME=" << c.data_home.value_or("(unset)");
  }
}

TEST(PosixUserDataFolder, NoHomeAndNoDataHomeRaises) {
  const Variables kept;
  // Unset, empty and relative homes must fail alike, as no absolute path is left to build on.
  for (const std::optional<std::string>& home :
       {std::optional<std::string>(), std::optional<std::string>(""),
        std::optional<std::string>("relative")}) {
    Variables::Set("HOME", home);
    Variables::Set("XDG_DATA_HOME", std::nullopt);
    try {
      platform::UserDataFolder();
      ADD_FAILURE() << "a folder without a home";
    } catch (const platform::Failure& failure) {
      EXPECT_EQ(std::string(failure.what()), "Cannot find the user's data folder");
    }
  }
}

}  // namespace
