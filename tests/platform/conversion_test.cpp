/*
 * Pins down which texts count as 32-bit integers and how integers are written back. Both parsing
 * functions get the same texts: where TryStrToInt returns no value, StrToInt throws a failure
 * quoting the text.
 */
#include "platform/conversion.h"

#include <gtest/gtest.h>

#include "platform/failure.h"

namespace {

struct Accepted {
  const char* text;
  std::int32_t value;
};

TEST(StrToInt, AcceptsEveryFormTheRulesAllow) {
  // Hexadecimal digits give the 32-bit pattern, so $FFFFFFFF is -1. The lowest value is written as
  // a subtraction because 2147483648 does not fit in a 32-bit int.
  const Accepted cases[] = {
      {"0", 0},
      {"7", 7},
      {" +12", 12},
      {"   -3", -3},
      {"0012", 12},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"$FFFFFFFF", -1},
      {"$7fffffff", 2147483647},
      {"0x7fffffff", 2147483647},
      {"0X10", 16},
      {"xA", 10},
      {"Xff", 255},
      {"$A", 10},
      {"$80000000", -2147483647 - 1},
      {"$00000000000001", 1},
      {"-0", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::StrToInt(c.text), c.value) << c.text;
    EXPECT_EQ(platform::TryStrToInt(c.text), c.value) << c.text;
  }
}

TEST(StrToInt, RefusesAnythingElseWithTheWholeTextInTheMessage) {
  // Only leading spaces pass, and a sign cannot precede a hexadecimal prefix. $100000000 needs 33
  // bits, whereas leading zeros do not count towards the width.
  const char* const cases[] = {
      "2147483648", "-2147483649", "",    "+",    "-",   "12 ", " ",
      "$",          "0x",          "-$1", "+0x1", "1.0", "\t5", "$100000000",
      "0x1G",       "00-31",       "1e3", "0xx1", "\n1", "1,5", "٣",
  };
  for (const char* text : cases) {
    EXPECT_FALSE(platform::TryStrToInt(text).has_value()) << text;
    try {
      platform::StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const platform::Failure& failure) {
      EXPECT_EQ(failure.what(), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

TEST(IntToStr, WritesPlainDecimal) {
  EXPECT_EQ(platform::IntToStr(0), "0");
  EXPECT_EQ(platform::IntToStr(12), "12");
  EXPECT_EQ(platform::IntToStr(-1), "-1");
  EXPECT_EQ(platform::IntToStr(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(platform::IntToStr(1000000), "1000000");
}

}  // namespace
