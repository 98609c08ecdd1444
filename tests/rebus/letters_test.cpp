// What a letter is and when two answers are the same, whatever their case and accents.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "rebus/conventions.h"
#include "rebus/diagram.h"
#include "rebus/letters.h"
#include "rebus/rebus_file.h"
#include "rebus/rebus_text.h"
#include "rebus/utf8.h"
#include "tests/support/fs_path.h"
#include "tests/support/temp_dir.h"

namespace {

using rebus::Diagram;

// The typed answer comes first and the solution second, as SameAnswer takes them.
struct AnswerCase {
  const char* name;
  std::string typed;
  std::string solution;
  bool same;
};

class SameAnswerTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(SameAnswerTest, Judges) {
  EXPECT_EQ(rebus::SameAnswer(GetParam().typed, GetParam().solution), GetParam().same);
}

// Only letters are compared, without case or accents. DA SETTEMBRE A 9 NOVEMBRE becomes
// DASETTEMBREANOVEMBRE, so blanks, digits and punctuation may differ on either side. An accent may
// be wrong but its letter may not: À counts as A and cannot stand for È. The whole text must
// match, so a missing or an extra last letter fails, and so does an answer with no letters.
INSTANTIATE_TEST_SUITE_P(
    Answers, SameAnswerTest,
    testing::Values(
        AnswerCase{"Exact", "QUALCUNO TREMA", "QUALCUNO TREMA", true},
        AnswerCase{"LowerCase", "qualcuno trema", "QUALCUNO TREMA", true},
        AnswerCase{"MixedCase", "QuAlCuNo TrEmA", "QUALCUNO TREMA", true},
        AnswerCase{"AccentLeftOut", "NESSUNO E PERFETTO", "NESSUNO \xC3\x88 PERFETTO", true},
        AnswerCase{"AccentOtherWay", "OGNUNO PER S\xC3\x88", "OGNUNO PER S\xC3\x89", true},
        AnswerCase{"AccentLowerCase", "per s\xC3\xA9", "PER S\xC3\x89", true},
        AnswerCase{"AccentAdded", "C\xC3\x80SA", "CASA", true},
        AnswerCase{"AccentOnWrongLetter", "NESSUNO \xC3\x80 PERFETTO", "NESSUNO \xC3\x88 PERFETTO",
                   false},
        AnswerCase{"ApostropheLeftOut", "LACQUA", "L'ACQUA", true},
        AnswerCase{"TypographicApostrophe",
                   "L\xE2\x80\x99"
                   "ACQUA",
                   "L'ACQUA", true},
        AnswerCase{"BlanksLeftOut", "QUALCUNOTREMA", "QUALCUNO TREMA", true},
        AnswerCase{"BlanksElsewhere", "QUAL CUNOT REMA", "QUALCUNO TREMA", true},
        AnswerCase{"PunctuationAndDigitsIgnored", "DA-SETTEMBRE, A NOVEMBRE!",
                   "DA SETTEMBRE A 9 NOVEMBRE", true},
        AnswerCase{"OneLetterWrong", "QUALCUNO TREMO", "QUALCUNO TREMA", false},
        AnswerCase{"LettersSwapped", "QUALCUNO TERMA", "QUALCUNO TREMA", false},
        AnswerCase{"SolutionLonger", "QUALCUNO TREM", "QUALCUNO TREMA", false},
        AnswerCase{"SolutionShorter", "QUALCUNO TREMAA", "QUALCUNO TREMA", false},
        AnswerCase{"EmptyAnswer", "", "QUALCUNO TREMA", false},
        AnswerCase{"OnlyBlanksAnswer", "   ", "QUALCUNO TREMA", false}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// Over every code point the table knows and a little past it: a letter's upper case and base
// are letters again, and both are settled (a second step changes nothing), so an answer
// shown in capitals is still the same answer.
TEST(LettersTest, CaseAndBaseOfEveryLetterAreLettersAgain) {
  int letters = 0;
  for (char32_t c = 0; c < 0x300; ++c) {
    if (!rebus::IsLetter(c)) {
      // What is not a letter must pass through both functions unchanged, so callers may apply them
      // to any character.
      EXPECT_EQ(rebus::UpperLetter(c), c) << std::hex << static_cast<unsigned>(c);
      EXPECT_EQ(rebus::BaseLetter(c), c) << std::hex << static_cast<unsigned>(c);
      continue;
    }
    ++letters;
    const char32_t upper = rebus::UpperLetter(c);
    EXPECT_TRUE(rebus::IsLetter(upper)) << std::hex << static_cast<unsigned>(c);
    EXPECT_TRUE(rebus::IsLetter(rebus::BaseLetter(c))) << std::hex << static_cast<unsigned>(c);
    EXPECT_EQ(rebus::UpperLetter(upper), upper) << std::hex << static_cast<unsigned>(c);
    // Capitals first or not, the base is the same: é and É both give E.
    EXPECT_EQ(rebus::BaseLetter(upper), rebus::BaseLetter(c))
        << std::hex << static_cast<unsigned>(c);
    const std::string text = rebus::ToUtf8(std::u32string(1, c));
    EXPECT_TRUE(rebus::SameAnswer(rebus::ToUtf8(std::u32string(1, upper)), text))
        << std::hex << static_cast<unsigned>(c);
  }
  // Guards the loop itself: if IsLetter refused everything, each turn would end at the continue
  // and the letter checks would never run. The 52 are the plain letters of both cases; more than
  // 300 others must be known besides.
  EXPECT_GT(letters, 52 + 300);
}

TEST(LettersTest, EveryAccentedVowelOfItalianIsItsPlainVowel) {
  // à è é ì í ò ó ù ú and their capitals.
  for (const char* pair : {"A\xC3\xA0\xC3\x80", "E\xC3\xA8\xC3\x88", "E\xC3\xA9\xC3\x89",
                           "I\xC3\xAC\xC3\x8C", "I\xC3\xAD\xC3\x8D", "O\xC3\xB2\xC3\x92",
                           "O\xC3\xB3\xC3\x93", "U\xC3\xB9\xC3\x99", "U\xC3\xBA\xC3\x9A"}) {
    // Each string holds the plain capital, the accented small letter and the accented capital, in
    // that order.
    const std::u32string letters = rebus::ToCodePoints(pair);
    // Five bytes must decode to three code points, or the indexes below would run past the end.
    ASSERT_EQ(letters.size(), 3u) << pair;
    EXPECT_EQ(rebus::BaseLetter(letters[1]), letters[0]) << pair;
    EXPECT_EQ(rebus::BaseLetter(letters[2]), letters[0]) << pair;
    EXPECT_EQ(rebus::UpperLetter(letters[1]), letters[2]) << pair;
  }
  // This sign sits among the accented capitals in Unicode, so a simple range test would take it
  // for a letter.
  EXPECT_FALSE(rebus::IsLetter(U'\u00D7'));  // the multiplication sign of rebus 0002
  EXPECT_FALSE(rebus::IsLetter(U'7'));
  // Since the typographic apostrophe is no letter, an answer may leave it out.
  EXPECT_FALSE(rebus::IsLetter(U'\u2019'));
  // The three characters take two, three and four bytes, so each multibyte length goes there and
  // back.
  EXPECT_EQ(rebus::ToUtf8(rebus::ToCodePoints("\xC3\xA8\xE2\x82\xAC\xF0\x9F\xA7\xA9")),
            "\xC3\xA8\xE2\x82\xAC\xF0\x9F\xA7\xA9");
}

}  // namespace
