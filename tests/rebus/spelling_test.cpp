// Letters cut into the words of a solution.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rebus/spelling.h"

namespace {

struct WordsCase {
  const char* letters;
  std::vector<int> lengths;
  std::vector<std::string> words;
};

TEST(WordsOf, CutsLettersByLengths) {
  const WordsCase cases[] = {
      {"STRADASTRANA", {6, 6}, {"STRADA", "STRANA"}},
      {"LACQUACHETA", {1, 5, 5}, {"L", "ACQUA", "CHETA"}},
      {"PRIMAVERA", {9}, {"PRIMAVERA"}},
      {"", {}, {}},
      // Lengths the letters do not fill: the words run short, never past the end.
      {"DIFA", {2, 5, 3}, {"DI", "FA", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(rebus::WordsOf(c.letters, c.lengths), c.words) << c.letters;
}

}  // namespace
