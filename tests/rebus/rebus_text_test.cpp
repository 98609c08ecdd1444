// Rebus text as editors of every age save it: its encodings, and the puzzle and solution in it.
#include <gtest/gtest.h>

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

namespace {

using rebus::Diagram;
using rebus::RebusFileProblem;

struct DecodeCase {
  // Becomes the end of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* name;
  std::string bytes;
  std::string utf8;
};

class DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, GivesTheExpectedText) {
  EXPECT_EQ(rebus::DecodeToUtf8(GetParam().bytes), GetParam().utf8);
}

// Bytes that are valid UTF-8 as a whole stay as they are, less one leading byte order mark;
// otherwise every byte is read as Windows-1252. So a mark followed by a lone \xE8 is not dropped
// but becomes three characters of its own. The five bytes that Windows-1252 leaves unassigned map
// to the code points of the same value, \x81 to U+0081. Some literals are cut in two because a hex
// escape would swallow a following letter from a to f.
INSTANTIATE_TEST_SUITE_P(
    Bytes, DecodeTest,
    testing::Values(
        DecodeCase{"Ascii", "CA + NE", "CA + NE"},
        DecodeCase{"Utf8Accents", "perch\xC3\xA9 \xC3\xA8 cos\xC3\xAC",
                   "perch\xC3\xA9 \xC3\xA8 cos\xC3\xAC"},
        DecodeCase{"Utf8FourBytes", "\xF0\x9F\xA7\xA9", "\xF0\x9F\xA7\xA9"},
        DecodeCase{"LeadingBomDropped", "\xEF\xBB\xBF\xC3\xA8 qui", "\xC3\xA8 qui"},
        DecodeCase{"InnerBomKept",
                   "a\xEF\xBB\xBF"
                   "b",
                   "a\xEF\xBB\xBF"
                   "b"},
        DecodeCase{"Cp1252Latin", "caff\xE8 \xE0 \xF9", "caff\xC3\xA8 \xC3\xA0 \xC3\xB9"},
        DecodeCase{"Cp1252Euro", "\x80 5", "\xE2\x82\xAC 5"},
        DecodeCase{"Cp1252Quotes",
                   "l\x92"
                   "acqua \x93s\xEC\x94",
                   "l\xE2\x80\x99"
                   "acqua \xE2\x80\x9Cs\xC3\xAC\xE2\x80\x9D"},
        DecodeCase{"Cp1252Unassigned", "\x81\x8D\x8F\x90\x9D",
                   "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        DecodeCase{"Cp1252LastOfTable", "\x9F", "\xC5\xB8"},
        DecodeCase{"OverlongIsNotUtf8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        DecodeCase{"SurrogateIsNotUtf8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        DecodeCase{"TruncatedIsNotUtf8", "gi\xC3", "gi\xC3\x83"},
        DecodeCase{"BomWithCp1252RestStays", "\xEF\xBB\xBF\xE8",
                   "\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xA8"},
        DecodeCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

// A single byte from 0x80 up is never valid UTF-8, so each pass goes through the Windows-1252
// reading.
TEST(DecodeTest, EveryHighByteBecomesItsOwnCharacter) {
  std::set<std::string> seen;
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const std::string text = rebus::DecodeToUtf8(std::string(1, static_cast<char>(byte)));
    EXPECT_TRUE(rebus::IsValidUtf8(text)) << byte;
    // A code point past ASCII takes at least two bytes in UTF-8; one byte would mean that the
    // input came through unconverted.
    EXPECT_GE(text.size(), 2u) << byte;
    seen.insert(text);
  }
  // 0x80 to 0xFF are 128 values, so a smaller set would mean that two bytes share a character and
  // the text could not be told apart.
  EXPECT_EQ(seen.size(), 128u);
}

struct Utf8Case {
  const char* name;
  std::string bytes;
  bool valid;
};

class Utf8ValidityTest : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ValidityTest, Judges) {
  EXPECT_EQ(rebus::IsValidUtf8(GetParam().bytes), GetParam().valid);
}

// The cases sit on both sides of each limit. U+0080 and U+0800 are the smallest code points for
// two and three bytes, while C1 BF, E0 9F BF and F0 8F BF BF spell U+007F, U+07FF and U+FFFF one
// byte too long. ED 9F BF is U+D7FF, just below the surrogates, and F4 90 80 80 would be U+110000,
// one past the last code point.
INSTANTIATE_TEST_SUITE_P(
    Bytes, Utf8ValidityTest,
    testing::Values(Utf8Case{"SmallestTwoByte", "\xC2\x80", true},
                    Utf8Case{"SmallestThreeByte", "\xE0\xA0\x80", true},
                    Utf8Case{"LastBeforeSurrogates", "\xED\x9F\xBF", true},
                    Utf8Case{"LargestCodePoint", "\xF4\x8F\xBF\xBF", true},
                    Utf8Case{"OverlongTwoByte", "\xC1\xBF", false},
                    Utf8Case{"OverlongThreeByte", "\xE0\x9F\xBF", false},
                    Utf8Case{"OverlongFourByte", "\xF0\x8F\xBF\xBF", false},
                    Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                    Utf8Case{"PastLargestCodePoint", "\xF4\x90\x80\x80", false},
                    Utf8Case{"LoneContinuation", "\x80", false},
                    Utf8Case{"MissingContinuation", "\xE2\x82", false},
                    Utf8Case{"ContinuationReplacedByAscii",
                             "\xE2\x82"
                             "A",
                             false},
                    Utf8Case{"ByteNeverUsed", "\xFF", false}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return info.param.name; });

struct ParseCase {
  const char* name;
  std::string text;
  std::string puzzle;
  std::string solution;
  // Tells whether a separator line was found, not whether any text follows it: "---\n" gives true
  // with an empty solution.
  bool has_solution;
};

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, SplitsPuzzleFromSolution) {
  const rebus::RebusText rebus = rebus::ParseRebus(GetParam().text);
  EXPECT_EQ(rebus.puzzle, GetParam().puzzle);
  EXPECT_EQ(rebus.solution, GetParam().solution);
  EXPECT_EQ(rebus.has_solution, GetParam().has_solution);
}

// The separator is the first line that starts with exactly three dashes and holds nothing more
// than trailing blanks; a later one is part of the solution. CR LF becomes LF. Blank lines are
// trimmed at the edges of both parts but kept inside them, and the spaces or tabs within a line
// stay, even at its start.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseTest,
    testing::Values(
        ParseCase{"NoSeparatorIsAllPuzzle", "DA S DA\nNA S NA\n", "DA S DA\nNA S NA", "", false},
        ParseCase{"Separator", "DA S DA\n---\nSTRADA\n", "DA S DA", "STRADA", true},
        ParseCase{"CrLf", "AB\r\nCD\r\n---\r\nABCD\r\n", "AB\nCD", "ABCD", true},
        ParseCase{"SeparatorWithTrailingBlanks", "A\n---  \t\r\nB", "A", "B", true},
        ParseCase{"IndentedDashesArePuzzle", "A\n ---\nB", "A\n ---\nB", "", false},
        ParseCase{"FourDashesArePuzzle", "A\n----\nB", "A\n----\nB", "", false},
        ParseCase{"DashesInsideALineArePuzzle", "A --- B", "A --- B", "", false},
        ParseCase{"LaterSeparatorBelongsToSolution", "A\n---\nB\n---\nC", "A", "B\n---\nC", true},
        ParseCase{"BlankEdgesTrimmedInnerKept", "\n  \n\tA\n\nB\n \n---\n\nC\n\n", "\tA\n\nB", "C",
                  true},
        ParseCase{"LineSpacesKept", "  M   I  \n---\nMI", "  M   I  ", "MI", true},
        ParseCase{"NoFinalNewline", "A\n---\nB", "A", "B", true},
        ParseCase{"SeparatorOnly", "---\n", "", "", true},
        ParseCase{"SeparatorFirst", "---\nB\n", "", "B", true},
        ParseCase{"Empty", "", "", "", false},
        ParseCase{"OnlyBlankLines", "\r\n \r\n\r\n", "", "", false}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

struct BinaryCase {
  const char* name;
  std::string bytes;
  bool binary;
};

class LooksBinaryTest : public testing::TestWithParam<BinaryCase> {};

TEST_P(LooksBinaryTest, Judges) {
  EXPECT_EQ(rebus::LooksBinary(GetParam().bytes), GetParam().binary);
}

// One NUL is enough to make the bytes binary. Other control characters must outnumber the rest: 2
// of 4 still pass as text, while \x01 \x02 \x03 \x1B among 7 bytes do not. High bytes such as \xE8
// and \x80 are no sign of a binary file.
INSTANTIATE_TEST_SUITE_P(
    Bytes, LooksBinaryTest,
    testing::Values(BinaryCase{"Rebus", "DA S DA\r\n\t(6)\f\v\n---\nSTRADA\n", false},
                    BinaryCase{"Cp1252", "caff\xE8 \x80", false}, BinaryCase{"Empty", "", false},
                    BinaryCase{"PngHeader", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), true},
                    BinaryCase{"OneNul", std::string("DA S DA\0", 8), true},
                    BinaryCase{"MostlyControls",
                               "\x01\x02\x03\x1B"
                               "AB\x7F",
                               true},
                    BinaryCase{"HalfControls",
                               "\x01\x02"
                               "AB",
                               false},
                    BinaryCase{"FewControls", "DA \x1B S DA", false}),
    [](const testing::TestParamInfo<BinaryCase>& info) { return info.param.name; });

// UTF-16 as Windows editors save it: the byte order mark, then each unit in that order.
std::string Utf16(std::u16string_view text, bool big_endian) {
  std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  // Goes by code units, not characters, so a surrogate pair is written as its two units and a lone
  // surrogate goes through unchanged, as the broken cases below need.
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    // U+00C8 is written 00 C8 in big-endian order and C8 00 in little-endian order.
    bytes += big_endian ? high : low;
    bytes += big_endian ? low : high;
  }
  return bytes;
}

std::string Le(std::u16string_view text) { return Utf16(text, false); }
std::string Be(std::u16string_view text) { return Utf16(text, true); }

struct TextCase {
  const char* name;
  std::string bytes;
  std::optional<std::string> text;  // none for bytes that are no text
};

class DecodeTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(DecodeTextTest, GivesTheTextOrSaysItIsNone) {
  EXPECT_EQ(rebus::DecodeText(GetParam().bytes), GetParam().text);
  // The two functions must agree: bytes look binary exactly when DecodeText gives nothing. UTF-16
  // text is full of NUL bytes, so this holds only if the byte order mark is taken into account
  // first.
  EXPECT_EQ(rebus::LooksBinary(GetParam().bytes), !GetParam().text.has_value());
  if (GetParam().text) {
    // DecodeToUtf8 has no way to say that there is no text, so it is compared only where there is
    // one.
    EXPECT_EQ(rebus::DecodeToUtf8(GetParam().bytes), *GetParam().text);
  }
}

// The byte order mark selects UTF-16 and is dropped; without it, the NUL bytes of "D\0A\0" make
// the content binary. Whatever cannot be paired becomes U+FFFD, EF BF BD: an odd last byte, a lone
// surrogate, or each half of a pair in the wrong order. NULs and control characters are judged on
// the decoded characters, so a NUL character, or 3 controls out of 4, gives no text. The NUL case
// builds a u16string with its length, since a view of the bare literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Bytes, DecodeTextTest,
    testing::Values(
        TextCase{"Utf16LittleEndian", Le(u"NESS 1   \u00c8   \u00d7 FETTO"),
                 "NESS 1   \xC3\x88   \xC3\x97 FETTO"},
        TextCase{"Utf16BigEndian", Be(u"NESS 1   \u00c8   \u00d7 FETTO"),
                 "NESS 1   \xC3\x88   \xC3\x97 FETTO"},
        TextCase{"Utf16LittleEndianSurrogatePair", Le(u"\U0001F9E9 \u20ac"),
                 "\xF0\x9F\xA7\xA9 \xE2\x82\xAC"},
        TextCase{"Utf16BigEndianSurrogatePair", Be(u"A\U0010FFFF"), "A\xF4\x8F\xBF\xBF"},
        TextCase{"Utf16CrLfLineEnds", Le(u"DA S DA\r\n---\r\nSTRADA\r\n"),
                 "DA S DA\r\n---\r\nSTRADA\r\n"},
        TextCase{"Utf16OddTrailingByte", Le(u"DA") + "S", "DA\xEF\xBF\xBD"},
        TextCase{"Utf16LoneHighSurrogate",
                 Le(u"A\xD83D"
                    u"B"),
                 "A\xEF\xBF\xBD"
                 "B"},
        TextCase{"Utf16LoneLowSurrogate",
                 Be(u"\xDE00"
                    u"A"),
                 "\xEF\xBF\xBD"
                 "A"},
        TextCase{"Utf16HighSurrogateLast", Le(u"A\xD83D"), "A\xEF\xBF\xBD"},
        TextCase{"Utf16PairInTheWrongOrder", Le(u"\xDE00\xD83D"), "\xEF\xBF\xBD\xEF\xBF\xBD"},
        TextCase{"Utf16MarkOnly", Le(u""), ""},
        TextCase{"Utf16MarkAndAnOddByte", std::string("\xFE\xFF\0", 3), "\xEF\xBF\xBD"},
        TextCase{"Utf16InnerMarkKept", Le(u"A\uFEFF"), "A\xEF\xBB\xBF"},
        TextCase{"Utf16NulCharacter", Le(std::u16string(u"DA\0S", 4)), std::nullopt},
        TextCase{"Utf16MostlyControls",
                 Be(u"\x01\x02\x1B"
                    u"A"),
                 std::nullopt},
        TextCase{"Utf16WithoutMark", std::string("D\0A\0", 4), std::nullopt},
        TextCase{"Utf8", "perch\xC3\xA9", "perch\xC3\xA9"},
        TextCase{"Utf8WithMark", "\xEF\xBB\xBF\xC3\xA8", "\xC3\xA8"},
        TextCase{"Cp1252", "caff\xE8", "caff\xC3\xA8"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// The parameter is the byte order: true for big-endian.
class Utf16WorkFileTest : public testing::TestWithParam<bool> {};

// A rebus saved as "Unicode" by an old Windows editor.
TEST_P(Utf16WorkFileTest, IsReadAsText) {
  // The whole path in one call: UTF-16 to UTF-8, then line ends and separator. The diagram and the
  // blank line before it remain in the puzzle, and U+00D2 comes out as C3 92.
  const rebus::RebusFile work = rebus::ParseRebusFile(
      Utf16(u"QUALC 1   3 MA\r\n\r\n(8 5)\r\n---\r\nQUALCUN\u00d2 TREMA\r\n", GetParam()));
  EXPECT_EQ(work.problem, rebus::RebusFileProblem::kNone);
  EXPECT_EQ(work.rebus.puzzle, "QUALC 1   3 MA\n\n(8 5)");
  EXPECT_EQ(work.rebus.solution, "QUALCUN\xC3\x92 TREMA");
  EXPECT_TRUE(work.rebus.has_solution);
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, Utf16WorkFileTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "BigEndian" : "LittleEndian";
                         });

}  // namespace
