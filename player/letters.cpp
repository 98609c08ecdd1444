/*
 * Converts between UTF-8 and code points, and compares answers by their letters alone.
 * AnswerLetters decodes the text, drops what IsLetter rejects and folds the rest with BaseLetter;
 * SameAnswer puts both texts through it, so they match whenever the same letters remain in the
 * same order.
 */
#include "player/letters.h"

#include <cstddef>

namespace player {

std::u32string ToCodePoints(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // Zero marks a byte from 0x80 to 0xBF, which can only continue a character, not begin one.
    std::size_t length = lead < 0x80    ? 1
                         : lead >= 0xF0 ? 4
                         : lead >= 0xE0 ? 3
                         : lead >= 0xC0 ? 2
                                        : 0;
    if (length == 0 || utf8.size() - i < length) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // For C3 A8 that leaves 3, and the loop makes it 3 << 6 | 0x28 = 0xE8.
    char32_t code_point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    bool well_formed = true;
    for (std::size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(utf8[i + k]);
      if ((byte & 0xC0) != 0x80) well_formed = false;
      code_point = (code_point << 6) | (byte & 0x3F);
    }
    // Only the lead byte is given up, so what follows is decoded afresh: C3 41 becomes the
    // replacement character and then A.
    if (!well_formed) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    out += code_point;
    i += length;
  }
  return out;
}

std::string ToUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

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

}  // namespace player
