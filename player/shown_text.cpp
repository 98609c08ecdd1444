#include "player/shown_text.h"

#include "player/player_look.h"

namespace player {

std::string ShortenForShow(std::string_view utf8, std::size_t max_characters) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Every code point starts with a byte that is not a continuation byte.
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && characters++ == max_characters) {
      return std::string(utf8.substr(0, i)) + look::kContinuationMark;
    }
  }
  return std::string(utf8);
}

}  // namespace player
