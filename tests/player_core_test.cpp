/*
 * Checks the stages that turn raw bytes into a puzzle and a solution, first one by one and then
 * joined. DecodeToUtf8 and IsValidUtf8 are given byte strings, ParseRebus is given text already
 * decoded, and LoadWorkFile runs on real files in a temporary folder. If the file tests fail while
 * the others pass, look at the reading or at how the stages are joined. The file tests share a
 * fixture that owns the folder, and a test writes its bytes before it loads, unless a missing file
 * or a folder in its place is the case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "player/rebus_text.h"
#include "player/show_state.h"
#include "player/work_file.h"
#include "tests/support/fs_path.h"
#include "tests/support/temp_dir.h"

// The player's reading of the work file, with no toolkit: its bytes, its text and its state,
// on every system the player is built for.
namespace {

using player::WorkFileProblem;

// Both strings are bytes, compared without regard to any encoding. Built from a literal, they
// would stop at a NUL, so a case that needs one must pass a length.
struct DecodeCase {
  const char* name;
  std::string bytes;
  std::string utf8;
};

class DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, GivesTheExpectedText) {
  EXPECT_EQ(player::DecodeToUtf8(GetParam().bytes), GetParam().utf8);
}

// Valid UTF-8 is kept, less a leading byte order mark; anything else is read whole as
// Windows-1252. So "\xED\xA0\x80", a surrogate, becomes three characters, and a mark followed by a
// lone E8 stays as three characters before the è. The five bytes Windows-1252 leaves unassigned
// become the code points of the same number, 81 giving C2 81. Literals are split after an escape
// where the next letter is a hex digit, or the escape would swallow it.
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

// A single byte from 80 up is never valid UTF-8 by itself, so each pass takes the Windows-1252
// path. Together the passes cover the upper half of the table, where two bytes mapped to one
// character would lose text.
TEST(DecodeTest, EveryHighByteBecomesItsOwnCharacter) {
  std::set<std::string> seen;
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const std::string text = player::DecodeToUtf8(std::string(1, static_cast<char>(byte)));
    EXPECT_TRUE(player::IsValidUtf8(text)) << byte;
    // Characters outside ASCII take at least two bytes in UTF-8; a size of one would mean the byte
    // was copied or replaced by an ASCII character.
    EXPECT_GE(text.size(), 2u) << byte;
    seen.insert(text);
  }
  // 0x80 to 0xFF is 128 bytes, so 128 different texts means no two bytes share a character.
  EXPECT_EQ(seen.size(), 128u);
}

struct Utf8Case {
  const char* name;
  std::string bytes;
  bool valid;
};

class Utf8ValidityTest : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ValidityTest, Judges) {
  EXPECT_EQ(player::IsValidUtf8(GetParam().bytes), GetParam().valid);
}

// The refused sequences sit just past the accepted ones. C1 BF would be U+007F, which fits one
// byte; E0 9F BF would be U+07FF, which fits two; F0 8F BF BF would be U+FFFF, which fits three.
// F4 90 80 80 would be U+110000, one past the largest code point.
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
  // Tells a text with a separator and nothing after it from a text with no separator: the solution
  // is empty in both.
  bool has_solution;
};

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, SplitsPuzzleFromSolution) {
  const player::RebusText rebus = player::ParseRebus(GetParam().text);
  EXPECT_EQ(rebus.puzzle, GetParam().puzzle);
  EXPECT_EQ(rebus.solution, GetParam().solution);
  EXPECT_EQ(rebus.has_solution, GetParam().has_solution);
}

// The separator is the first line that starts with exactly three dashes and has nothing but blanks
// after them; a later one is part of the solution. Blank lines are trimmed at the edges of each
// part, while blanks inside a line are kept, because they place the letters of a puzzle: "  M   I
// " comes back unchanged. CR LF comes out as a plain newline.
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

struct ShowCase {
  const char* name;
  const char* value;
  player::ShowState state;
};

class ShowStateTest : public testing::TestWithParam<ShowCase> {};

TEST_P(ShowStateTest, Parses) {
  EXPECT_EQ(player::ParseShowState(GetParam().value), GetParam().state);
}

// The fallback covers the unset value, passed here as an empty string, as well as words that are
// not known.
INSTANTIATE_TEST_SUITE_P(
    Values, ShowStateTest,
    testing::Values(ShowCase{"Maximized", "maximized", player::ShowState::kMaximized},
                    ShowCase{"Normal", "normal", player::ShowState::kNormal},
                    ShowCase{"Minimized", "minimized", player::ShowState::kMinimized},
                    ShowCase{"Unset", "", player::ShowState::kMaximized},
                    ShowCase{"Unknown", "fullscreen", player::ShowState::kMaximized},
                    ShowCase{"OtherCase", "Normal", player::ShowState::kMaximized}),
    [](const testing::TestParamInfo<ShowCase>& info) { return info.param.name; });

class WorkFileTest : public testing::Test {
 protected:
  // The name comes from the player's own constant, so the tests follow it if it changes, and the /
  // operator puts in a separator where one is needed.
  std::filesystem::path WorkPath() const {
    return testing_support::FsPath(folder_.path()) / player::kWorkFileName;
  }

  void Write(const std::string& bytes) const {
    // Binary mode matters here: the cases hold both "\r\n" and "\n", and sizes are checked to the
    // byte. The temporary stream closes with the statement, before the file is loaded.
    std::ofstream(WorkPath(), std::ios::binary) << bytes;
  }

 private:
  testing_support::TempDir folder_;
};

// E8 before a blank is not valid UTF-8, so the whole file is read as Windows-1252: 80 becomes the
// euro sign and C8 becomes È. The separator must still be found with CR LF line ends, and neither
// part may keep a CR.
TEST_F(WorkFileTest, ReadsAndDecodesTheRebus) {
  Write("caff\xE8 + \x80\r\n---\r\nCAFF\xC8\r\n");
  const player::WorkFile work = player::LoadWorkFile(WorkPath());
  EXPECT_EQ(work.problem, WorkFileProblem::kNone);
  EXPECT_EQ(work.rebus.puzzle, "caff\xC3\xA8 + \xE2\x82\xAC");
  EXPECT_EQ(work.rebus.solution, "CAFF\xC3\x88");
  EXPECT_TRUE(work.rebus.has_solution);
}

struct ProblemCase {
  const char* name;
  std::string bytes;
  WorkFileProblem problem;
};

// The fixture supplies the folder and Write, the interface supplies the parameter; deriving from
// TestWithParam too would bring in Test twice.
class WorkFileProblemTest : public WorkFileTest, public testing::WithParamInterface<ProblemCase> {};

TEST_P(WorkFileProblemTest, IsReported) {
  Write(GetParam().bytes);
  EXPECT_EQ(player::LoadWorkFile(WorkPath()).problem, GetParam().problem);
}

// kEmpty is about the puzzle, not the file: "---\nSTRADA\n" has bytes and a solution but nothing
// to show. The size limit is inclusive. Bytes that are no text are kUnreadable, either for their
// NULs, as in the picture headers, or for their share of control characters, six of nine bytes in
// the last case. The headers pass a length because they hold NULs.
INSTANTIATE_TEST_SUITE_P(
    Contents, WorkFileProblemTest,
    testing::Values(ProblemCase{"Empty", "", WorkFileProblem::kEmpty},
                    ProblemCase{"OnlyBlankLines", "\r\n  \r\n", WorkFileProblem::kEmpty},
                    ProblemCase{"OnlyASolution", "---\nSTRADA\n", WorkFileProblem::kEmpty},
                    ProblemCase{"LargestAccepted", std::string(player::kMaxWorkFileBytes, 'A'),
                                WorkFileProblem::kNone},
                    ProblemCase{"TooLarge", std::string(player::kMaxWorkFileBytes + 1, 'A'),
                                WorkFileProblem::kTooLarge},
                    ProblemCase{"PictureRenamed",
                                std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0", 20),
                                WorkFileProblem::kUnreadable},
                    ProblemCase{"PictureHeaderAlone",
                                std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
                                WorkFileProblem::kUnreadable},
                    ProblemCase{"MostlyControlCharacters",
                                "\x01\x02\x03\x04\x05\x06"
                                "AB\n",
                                WorkFileProblem::kUnreadable}),
    [](const testing::TestParamInfo<ProblemCase>& info) { return info.param.name; });

TEST_F(WorkFileTest, MissingFileIsReported) {
  EXPECT_EQ(player::LoadWorkFile(WorkPath()).problem, WorkFileProblem::kMissing);
}

// A folder exists under the name, so the loader must tell "there but not readable" from "not
// there".
TEST_F(WorkFileTest, FolderInItsPlaceIsUnreadable) {
  std::filesystem::create_directory(WorkPath());
  EXPECT_EQ(player::LoadWorkFile(WorkPath()).problem, WorkFileProblem::kUnreadable);
}

TEST(ProblemMessageTest, EachProblemHasItsOwnItalianSentence) {
  EXPECT_EQ(player::ProblemMessage(WorkFileProblem::kNone), "");
  std::set<std::string> messages;
  // kNone is left out of the loop because its message is empty and would fail both checks on the
  // wording.
  for (const WorkFileProblem problem : {WorkFileProblem::kMissing, WorkFileProblem::kEmpty,
                                        WorkFileProblem::kUnreadable, WorkFileProblem::kTooLarge}) {
    const std::string message = player::ProblemMessage(problem);
    EXPECT_TRUE(message.starts_with("Nessun rebus da mostrare")) << message;
    EXPECT_NE(message.find("vozzalino.txt"), std::string::npos) << message;
    messages.insert(message);
  }
  // The set drops duplicates, so four entries mean that no two problems share a sentence.
  EXPECT_EQ(messages.size(), 4u);
}

}  // namespace
