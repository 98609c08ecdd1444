/*
 * Judges answers by their base letters alone, so "l'acqua" equals "L ACQUA", and two texts without
 * letters are equal too.
 */
#include "rebus/letters.h"

#include "rebus/utf8.h"

namespace rebus {

std::u32string AnswerLetters(std::string_view utf8) {
  std::u32string letters;
  for (const char32_t c : ToCodePoints(utf8)) {
    if (IsLetter(c)) letters += BaseLetter(c);
  }
  return letters;
}

bool SameAnswer(std::string_view typed, std::string_view solution) {
  return AnswerLetters(typed) == AnswerLetters(solution);
}

}  // namespace rebus
