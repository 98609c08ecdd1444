// The names of an installation's rebus files, both ways.
#include "rebus/installation_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The round trip takes both ends of the range and the step from one digit to two, where the
// padding changes.
TEST(InstallationNames, NumbersGoInFourDigits) {
  EXPECT_EQ(rebus::RebusFileName(1), "vozzalino_0001.txt");
  EXPECT_EQ(rebus::RebusFileName(42), "vozzalino_0042.txt");
  EXPECT_EQ(rebus::RebusFileName(rebus::kLastRebusNumber), "vozzalino_9999.txt");
  for (int number : {1, 9, 10, 315, 1000, rebus::kLastRebusNumber})
    EXPECT_EQ(rebus::RebusNumberOfName(rebus::RebusFileName(number)), number);
}

// The match is exact: zero is out of range, 42 lacks its padding, 00042 has a digit too many, and
// a capital or a trailing character is enough to refuse.
TEST(InstallationNames, OtherNamesHaveNoNumber) {
  for (const char* name : {"vozzalino_0000.txt", "vozzalino_42.txt", "vozzalino_00042.txt",
                           "vozzalino_00a1.txt", "vozzalino_0001.TXT", "Vozzalino_0001.txt",
                           "vozzalino_0001.txt~", "vozzalino.txt", "note.txt", ""})
    EXPECT_EQ(rebus::RebusNumberOfName(name), std::nullopt) << name;
}

}  // namespace
