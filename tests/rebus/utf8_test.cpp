// One code point at a time, both ways, as writers and readers that check nothing per byte use
// them.
#include "rebus/utf8.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace {

TEST(Utf8Test, ReadsOneWellFormedCodePointAndNothingElse) {
  struct Case {
    std::string_view bytes;
    std::size_t length;  // 0: refused
    char32_t code_point;
  };
  const Case cases[] = {
      {"A rest", 1, U'A'},
      {"\xC3\xA8", 2, U'è'},
      {"\xE2\x82\xAC!", 3, U'€'},
      {"\xF0\x9F\xA7\xA9", 4, U'\U0001F9E9'},
      {"", 0, 0},
      {"\x80", 0, 0},              // a continuation byte first
      {"\xC0\xAF", 0, 0},          // overlong
      {"\xE0\x80\xAF", 0, 0},      // overlong
      {"\xED\xA0\x80", 0, 0},      // a surrogate
      {"\xF4\x90\x80\x80", 0, 0},  // past U+10FFFF
      {"\xE2\x82", 0, 0},          // cut short
      {"\xC3"
       "A",
       0, 0},  // not followed by a continuation byte
      {"\xF8\x88\x80\x80\x80", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    char32_t read = 0;
    EXPECT_EQ(rebus::ReadUtf8(c.bytes, read), c.length);
    if (c.length > 0) {
      EXPECT_EQ(read, c.code_point);
    }
  }
}

TEST(Utf8Test, WhatIsPutIsReadBack) {
  for (const char32_t c :
       {U'\0', U'z', U'\u00E0', U'\u07FF', U'\u0800', U'\uFFFD', U'\U00010000', U'\U0010FFFF'}) {
    char bytes[4];
    const char* end = rebus::PutUtf8(bytes, c);
    const std::string_view put(bytes, static_cast<std::size_t>(end - bytes));
    EXPECT_EQ(put, rebus::ToUtf8(std::u32string(1, c)));
    char32_t read = 1;
    EXPECT_EQ(rebus::ReadUtf8(put, read), put.size());
    EXPECT_EQ(read, c);
  }
}

}  // namespace
