#pragma once

#include <string>
#include <string_view>

namespace rebus {

// Letters are A-Z and the Latin letters with accents and strokes; digits, blanks and
// punctuation are not.
bool IsLetter(char32_t c);

// The upper-case form of a letter, accent kept (è gives È); anything else unchanged.
char32_t UpperLetter(char32_t c);

// The letter compared in answers: upper case without accent (è, È and É give E); letters
// with no plain form (ß, Æ) give their upper case; anything else unchanged.
char32_t BaseLetter(char32_t c);

// The letters of a text, in order, each as its BaseLetter: what an answer is judged by.
std::u32string AnswerLetters(std::string_view utf8);

// True when both texts have the same letters in the same order, whatever their case,
// accents, blanks and punctuation.
bool SameAnswer(std::string_view typed, std::string_view solution);

}  // namespace rebus
