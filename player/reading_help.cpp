#include "player/reading_help.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "player/player_look.h"
#include "rebus/conventions.h"

namespace player {
namespace {

constexpr std::string_view kExampleIndent = "        ";
constexpr std::string_view kReadingIndent = "    ";

}  // namespace

std::string ReadingHelpText() {
  std::string text = rebus::HelpIntroduction() + "\n";
  for (const rebus::HelpRow& row : rebus::HelpRows()) {
    text += "\n" + row.name + "\n" + row.rule + "\n";
    std::size_t begin = 0;
    while (begin <= row.example.size()) {
      const std::size_t end = std::min(row.example.find('\n', begin), row.example.size());
      text += std::string(kExampleIndent) + row.example.substr(begin, end - begin) + "\n";
      begin = end + 1;
    }
    text += std::string(kReadingIndent) + look::kExampleReadingLead + row.example_reading + "\n";
  }
  return text;
}

}  // namespace player
