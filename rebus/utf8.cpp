/*
 * Converts between UTF-8 bytes and code points. PutUtf8 holds the encoding arithmetic, and ToUtf8
 * reaches it through AppendUtf8. Of the decoders, ReadUtf8 takes one sequence from the front of a
 * text and answers 0 on failure, while ToCodePoints walks a whole text and goes on past a broken
 * sequence. IsValidUtf8 judges the bytes by ranges and builds no code point. The functions keep no
 * state between calls.
 */
#include "rebus/utf8.h"

#include <cstddef>

namespace rebus {

// The size of the value picks the number of bytes, and each byte after the first carries six bits:
// U+00E8 becomes 0xC0 | 3 and 0x80 | 0x28, the bytes C3 A8.
char* PutUtf8(char* out, char32_t code_point) {
  if (code_point < 0x80) {
    *out++ = static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    *out++ = static_cast<char>(0xC0 | (code_point >> 6));
    *out++ = static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (code_point >> 12));
    *out++ = static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (code_point >> 18));
    *out++ = static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (code_point & 0x3F));
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t code_point) {
  char bytes[4];
  out.append(bytes, PutUtf8(bytes, code_point));
}

std::size_t ReadUtf8(std::string_view text, char32_t& code_point) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) {
    code_point = lead;
    return 1;
  }
  const std::size_t length = (lead >> 5) == 0x6    ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
  // Checked before the loop, so that text[k] stays within the view.
  if (length == 0 || text.size() < length) return 0;
  char32_t c = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
  for (std::size_t k = 1; k < length; ++k) {
    const auto follow = static_cast<unsigned char>(text[k]);
    if ((follow & 0xC0) != 0x80) return 0;
    c = c << 6 | (follow & 0x3F);
  }
  // Indexed by length: the least value that needs so many bytes, the first two entries being
  // padding. C0 80 decodes to 0, below 0x80, and is refused.
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kLeast[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
  code_point = c;
  return length;
}

std::u32string ToCodePoints(std::string_view utf8) {
  std::u32string out;
  // Each pass takes at least one byte and adds one code point, so the byte count is room enough.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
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
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t code_point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    bool well_formed = true;
    for (std::size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(utf8[i + k]);
      if ((byte & 0xC0) != 0x80) well_formed = false;
      code_point = (code_point << 6) | (byte & 0x3F);
    }
    if (!well_formed) {
      out += U'\uFFFD';
      // Steps over the lead byte alone, so what follows is read afresh: C3 41 gives U+FFFD and
      // then A.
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
  for (const char32_t c : text) AppendUtf8(out, c);
  return out;
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    // The bounds of the first continuation byte shut out overlong forms, surrogates and
    // values past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (bytes.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(bytes[i + k]);
      // Only the first continuation byte has the narrowed bounds: ED A0 fails because A0 is above
      // 9F.
      if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace rebus
