/*
 * Checks that a program in the root folder yields "/", not an empty path.
 */
#include <gtest/gtest.h>

#include "store/installation.h"

namespace {

TEST(InstallDirFromExe, KeepsTheRootOfAProgramThere) {
  EXPECT_EQ(store::InstallDirFromExe("/vozzalini.exe", "vozzalini.exe"), "/");
}

}  // namespace
