#include "generator/letters.h"

namespace rebus {

// The letters of one code point folded as readings spell them: 0 for no letter, 1 for a
// letter that is ignored inside words (apostrophes).
char FoldCodePoint(char32_t c) {
  if (c < 0x80) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c);
    if (c == '\'') return 1;
    return 0;
  }
  if (c == 0x2019) return 1;  // typographic apostrophe
  if (c >= 0xC0 && c <= 0x17F) {
    // Latin-1 and Latin Extended-A, upper and lower case alike.
    static constexpr char kLatin1[] =
        "AAAAAAACEEEEIIII"     // C0-CF
        "DNOOOOO\0OUUUUY\0S"   // D0-DF
        "AAAAAAACEEEEIIII"     // E0-EF
        "DNOOOOO\0OUUUUY\0Y";  // F0-FF
    if (c <= 0xFF) return kLatin1[c - 0xC0];
    static constexpr char kExtendedA[] =
        "AAAAAACCCCCCCCDDDDEEEEEEEEEEGGGGGGGGHHHHIIIIIIIIIIJJJJKKKLLLLLLLLLLNNNNNNNNNOOOOOOOORRRRRR"
        "SSSSSSSSTTTTTTUUUUUUUUUUUUWWYYYZZZZZZS";
    return kExtendedA[c - 0x100];
  }
  return 0;
}

// Decodes one UTF-8 code point at i, moving i past it; U+FFFD for a malformed one.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  auto byte = static_cast<unsigned char>(text[i++]);
  if (byte < 0x80) return byte;
  int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  char32_t c = byte & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return c;
}

bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0xA0 || c == '\r'; }

std::string FoldLetters(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    char folded = FoldCodePoint(NextCodePoint(utf8, i));
    if (folded > 1) out += folded;
  }
  return out;
}

std::vector<int> WordLengths(std::string_view solution) {
  std::vector<int> lengths;
  int current = 0;
  std::size_t i = 0;
  auto end_word = [&] {
    if (current > 0) lengths.push_back(current);
    current = 0;
  };
  while (i < solution.size()) {
    char32_t c = NextCodePoint(solution, i);
    char folded = FoldCodePoint(c);
    if (folded > 1)
      ++current;
    else if (IsBlank(c) || c == '\n' || c == '\'' || c == 0x2019 || c == '-')
      end_word();
  }
  end_word();
  return lengths;
}

std::string SplitLetters(std::string_view letters, const std::vector<int>& word_lengths) {
  std::string out;
  std::size_t at = 0;
  for (int length : word_lengths) {
    if (at >= letters.size()) break;
    if (!out.empty()) out += ' ';
    out += letters.substr(at, static_cast<std::size_t>(length));
    at += static_cast<std::size_t>(length);
  }
  return out;
}

std::string UpperCase(std::string_view utf8) {
  std::string out(utf8);
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto byte = static_cast<unsigned char>(out[i]);
    if (byte >= 'a' && byte <= 'z') {
      out[i] = static_cast<char>(byte - 'a' + 'A');
    } else if (byte == 0xC3 && i + 1 < out.size()) {
      // Latin-1 small letters à to þ, but for the division sign.
      auto next = static_cast<unsigned char>(out[i + 1]);
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) out[i + 1] = static_cast<char>(next - 0x20);
      ++i;
    }
  }
  return out;
}

}  // namespace rebus
