// The player's reading of a rebus file, which may come from anywhere: decoding, then the
// split at the separator line. What it gives is always well-formed UTF-8; UTF-16 behind its
// byte order mark comes back as its characters, U+FFFD for each broken unit and for an odd
// last byte; other well-formed input comes back unchanged (but for a leading byte order
// mark), anything else one character per byte; and the two halves hold every line but the
// separator, in order, losing only blank lines at their ends. The checks are written out here
// independently of the player's code. Then the game made of it: whatever the file says, its puzzle
// is well-formed text, and every box revealed spells the solution, so a game offered can always be
// finished.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "player/rebus_game.h"
#include "rebus/letters.h"
#include "rebus/rebus_text.h"
#include "rebus/utf8.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

// Well-formed UTF-8 as RFC 3629 has it, one code point at a time: the value must need
// exactly the length used, stay out of the surrogates and not pass U+10FFFF. Returns the
// number of code points, or -1.
long CodePoints(std::string_view text) {
  long count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    char32_t value = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
      length = 4;
      value = lead & 0x07;
    } else if (lead >= 0xE0) {
      length = lead < 0xF0 ? 3 : 0;
      value = lead & 0x0F;
    } else if (lead >= 0xC0) {
      length = 2;
      value = lead & 0x1F;
    } else if (lead >= 0x80) {
      length = 0;
    }
    if (length == 0 || text.size() - i < length) return -1;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return -1;
      value = (value << 6) | (next & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < least[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
      return -1;
    }
    i += length;
  }
  return count;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (true) {
    const std::size_t newline = text.find('\n');
    lines.push_back(text.substr(0, newline));
    if (newline == std::string_view::npos) break;
    text.remove_prefix(newline + 1);
  }
  return lines;
}

bool Blank(std::string_view line) {
  for (char c : line) {
    if (c != ' ' && c != '\t' && c != '\f' && c != '\v') return false;
  }
  return true;
}

// "---", maybe followed by blanks or a carriage return.
bool Separator(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
    line.remove_suffix(1);
  }
  return line == "---";
}

std::vector<std::string_view> WithoutBlankEnds(std::vector<std::string_view> lines) {
  while (!lines.empty() && Blank(lines.back())) lines.pop_back();
  std::size_t first = 0;
  while (first < lines.size() && Blank(lines[first])) ++first;
  return {lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end()};
}

// UTF-8 of code points, as RFC 3629 lays it out.
std::string Utf8Of(const std::u32string& code_points) {
  std::string out;
  for (const char32_t c : code_points) {
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    const int length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    const unsigned char lead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(lead[length] | (c >> (6 * (length - 1))));
    for (int k = length - 2; k >= 0; --k) out += static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F));
  }
  return out;
}

// The code points of UTF-16 after its byte order mark; a surrogate that is not half of a
// high-then-low pair, and an odd last byte, each stand for U+FFFD.
std::u32string Utf16CodePoints(std::string_view bytes, bool big_endian) {
  std::vector<char32_t> units;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(big_endian ? a * 256u + b : b * 256u + a);
  }
  std::u32string code_points;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t unit = units[i];
    const bool high = unit >= 0xD800 && unit < 0xDC00;
    const bool next_low = i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000;
    if (high && next_low) {
      code_points += 0x10000 + (unit - 0xD800) * 0x400 + (units[i + 1] - 0xDC00);
      ++i;
    } else if (unit >= 0xD800 && unit < 0xE000) {
      code_points += U'\uFFFD';
    } else {
      code_points += unit;
    }
  }
  if (bytes.size() % 2 != 0) code_points += U'\uFFFD';
  return code_points;
}

// A half as the lines it holds.
std::vector<std::string_view> HalfLines(const std::string& half) {
  Check(CodePoints(half) >= 0);
  return half.empty() ? std::vector<std::string_view>{} : Lines(half);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string text = rebus::DecodeToUtf8(bytes);
  const long characters = CodePoints(text);
  Check(characters >= 0);
  const bool little_endian = bytes.substr(0, 2) == "\xFF\xFE";
  const bool big_endian = bytes.substr(0, 2) == "\xFE\xFF";
  if (little_endian || big_endian) {
    Check(text == Utf8Of(Utf16CodePoints(bytes, big_endian)));
  } else if (CodePoints(bytes) >= 0) {
    std::string_view expected = bytes;
    if (expected.substr(0, 3) == "\xEF\xBB\xBF") expected.remove_prefix(3);
    Check(text == expected);
  } else {
    // Read byte by byte as Windows-1252: one character each, plain ASCII kept as it is.
    Check(characters == static_cast<long>(size));
    std::string ascii;
    for (char c : bytes) {
      if (static_cast<unsigned char>(c) < 0x80) ascii += c;
    }
    std::string ascii_out;
    for (char c : text) {
      if (static_cast<unsigned char>(c) < 0x80) ascii_out += c;
    }
    Check(ascii_out == ascii);
  }

  const rebus::RebusText rebus = rebus::ParseRebus(text);

  // Every line but the first separator, without the carriage return that ends a CRLF line.
  std::vector<std::string_view> expected_puzzle;
  std::vector<std::string_view> expected_solution;
  bool separated = false;
  const std::vector<std::string_view> lines =
      text.empty() ? std::vector<std::string_view>{} : Lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    // A final newline ends the last line; it starts no empty one.
    if (i + 1 == lines.size() && line.empty() && i > 0) break;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!separated && Separator(line)) {
      separated = true;
      continue;
    }
    (separated ? expected_solution : expected_puzzle).push_back(line);
  }
  Check(rebus.has_solution == separated);
  if (!separated) Check(rebus.solution.empty());
  // Only blank lines at either end of a half may go; the rest keeps its place and content.
  Check(HalfLines(rebus.puzzle) == WithoutBlankEnds(expected_puzzle));
  Check(HalfLines(rebus.solution) == WithoutBlankEnds(expected_solution));

  player::Play play = player::PreparePlay(rebus);
  Check(CodePoints(play.puzzle) >= 0);
  if (play.game) {
    Check(!play.game->boxes().empty());
    Check(play.game->boxes().size() ==
          static_cast<std::size_t>(rebus::CountBoxes(play.game->diagram())));
    play.game->RevealAll();
    Check(CodePoints(play.game->Text()) >= 0);
    Check(rebus::SameAnswer(play.game->Text(), rebus.solution));
  }
  return 0;
}
