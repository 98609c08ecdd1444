#pragma once

// What both front ends' window tests expect beyond the form itself, stated once.
namespace testing_support {

// Typed into a digit field over its selection: letters and the blank are refused with a
// beep each, the rest stays as typed.
struct TypingCase {
  const char* typed;
  const char* kept;
  int refused;
};
inline constexpr TypingCase kMixedTyping{"a5 x+-", "5+-", 3};

}  // namespace testing_support
