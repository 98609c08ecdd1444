// The diagram: its line in a rebus file, and the one its solution gives.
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
#include "tests/support/fs_path.h"
#include "tests/support/temp_dir.h"

namespace {

using rebus::Diagram;

// An absent diagram means that the line is not a diagram at all, which is not the same as a
// diagram with no words.
struct DiagramLineCase {
  const char* name;
  std::string line;
  std::optional<rebus::Diagram> diagram;
};

class DiagramLineTest : public testing::TestWithParam<DiagramLineCase> {};

TEST_P(DiagramLineTest, Reads) {
  EXPECT_EQ(rebus::ParseDiagramLine(GetParam().line), GetParam().diagram);
}

// Each word is a string with one # per letter, so (8 5) gives eight and five. An apostrophe or a
// hyphen stays inside its word and needs letters on both sides: (1'5 5) is two words, (5') is
// refused. A zero, or any text after the bracket, refuses the whole line, and so does a huge
// number, which would otherwise ask for a string of a hundred million characters.
INSTANTIATE_TEST_SUITE_P(
    Lines, DiagramLineTest,
    testing::Values(DiagramLineCase{"TwoWords", "(8 5)", rebus::Diagram{"########", "#####"}},
                    DiagramLineCase{"OneWord", "(3)", rebus::Diagram{"###"}},
                    DiagramLineCase{"Blanks", "  ( 2  9 1 )\t",
                                    rebus::Diagram{"##", "#########", "#"}},
                    DiagramLineCase{"Commas", "(2, 3)", rebus::Diagram{"##", "###"}},
                    DiagramLineCase{"Apostrophe", "(1'5 5)", rebus::Diagram{"#'#####", "#####"}},
                    DiagramLineCase{"Hyphen", "(4-3)", rebus::Diagram{"####-###"}},
                    DiagramLineCase{"NoBrackets", "8 5", std::nullopt},
                    DiagramLineCase{"Empty", "()", std::nullopt},
                    DiagramLineCase{"Zero", "(0 5)", std::nullopt},
                    DiagramLineCase{"Words", "(DA S DA)", std::nullopt},
                    DiagramLineCase{"DanglingApostrophe", "(5')", std::nullopt},
                    DiagramLineCase{"TextAfter", "(8 5) ecco", std::nullopt},
                    DiagramLineCase{"HugeWord", "(100000000)", std::nullopt}),
    [](const testing::TestParamInfo<DiagramLineCase>& info) { return info.param.name; });

TEST(DiagramTest, DerivedFromTheSolutionsWords) {
  EXPECT_EQ(rebus::DeriveDiagram("QUALCUNO TREMA"), (rebus::Diagram{"########", "#####"}));
  // È takes two bytes but one box: letters are counted, not bytes. Tabs, line ends and repeated
  // blanks only separate words.
  EXPECT_EQ(rebus::DeriveDiagram("  NESSUNO \xC3\x88\tPERFETTO\n"),
            (rebus::Diagram{"#######", "#", "########"}));
  // The literal is cut in two because a hex escape takes every hex digit after it, and would
  // swallow the A and C of ACQUA. The typographic apostrophe comes out as the plain one.
  EXPECT_EQ(rebus::DeriveDiagram("L\xE2\x80\x99"
                                 "ACQUA CHETA"),
            (rebus::Diagram{"#'#####", "#####"}));
  // Digits and punctuation draw nothing, so 100 leaves no word behind, while the hyphen between
  // letters is kept.
  EXPECT_EQ(rebus::DeriveDiagram("DOPO-SCUOLA, 100 VOLTE!"),
            (rebus::Diagram{"####-######", "#####"}));
  EXPECT_EQ(rebus::DeriveDiagram(""), rebus::Diagram{});
  EXPECT_EQ(rebus::FormatDiagram({"#'#####", "#####"}), "(1'5 5)");
  // Only the # marks are boxes: 1 + 5 + 5 = 11, without the apostrophe.
  EXPECT_EQ(rebus::CountBoxes({"#'#####", "#####"}), 11);
}

// Here rest is the puzzle expected once the diagram line is taken away.
struct SplitCase {
  const char* name;
  std::string puzzle;
  std::string rest;
  std::optional<rebus::Diagram> diagram;
};

class SplitDiagramTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitDiagramTest, TakesTheLastLine) {
  const rebus::PuzzleDiagram split = rebus::SplitDiagram(GetParam().puzzle);
  EXPECT_EQ(split.puzzle, GetParam().rest);
  EXPECT_EQ(split.diagram, GetParam().diagram);
}

// Blank lines between puzzle and diagram go away with the diagram, even when they hold spaces or
// tabs. A diagram above other lines is left where it is, as part of the puzzle, and a puzzle
// without one comes back unchanged. A lone diagram leaves an empty puzzle.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, SplitDiagramTest,
    testing::Values(SplitCase{"AfterABlankLine", "DA S DA\nNA S NA\n\n(6 6)", "DA S DA\nNA S NA",
                              rebus::Diagram{"######", "######"}},
                    SplitCase{"RightBelow", "QUALC 1   3 MA\n(8 5)", "QUALC 1   3 MA",
                              rebus::Diagram{"########", "#####"}},
                    SplitCase{"BlankLinesWithSpaces", "A B\n  \n\t\n(2)", "A B",
                              rebus::Diagram{"##"}},
                    SplitCase{"NoDiagram", "DA S DA\nNA S NA", "DA S DA\nNA S NA", std::nullopt},
                    SplitCase{"DiagramNotLast", "(6 6)\nDA S DA", "(6 6)\nDA S DA", std::nullopt},
                    SplitCase{"OnlyADiagram", "(6)", "", rebus::Diagram{"######"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

}  // namespace
