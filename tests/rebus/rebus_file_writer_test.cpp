// A rebus file as the generator writes it, read back as every program reads one.
#include <gtest/gtest.h>

#include <string>

#include "rebus/diagram.h"
#include "rebus/rebus_file_writer.h"
#include "rebus/rebus_text.h"

namespace {

TEST(RebusFileWriter, WritesPuzzleDiagramAndSolution) {
  // A blank line sets the diagram apart from the puzzle, and the text ends with a newline. 7 and 6
  // are the letters of NESSUNO and APERTO.
  EXPECT_EQ(rebus::RebusFileText("NESS 1\nA × TO", {7, 6}, "NESSUNO APERTO"),
            "NESS 1\nA × TO\n\n(7 6)\n---\nNESSUNO APERTO\n");
}

TEST(RebusFileWriter, ReadsBackAsWritten) {
  const std::string puzzle = "DA S DA   1ª VERA";
  const auto text = rebus::DecodeText(rebus::RebusFileText(puzzle, {6, 9}, "STRADA PRIMAVERA"));
  ASSERT_TRUE(text);
  const rebus::RebusText read = rebus::ParseRebus(*text);
  EXPECT_EQ(read.solution, "STRADA PRIMAVERA");
  // ParseRebus leaves the diagram at the end of the puzzle; SplitDiagram takes it off together
  // with the blank line, so the puzzle comes back with its run of spaces and its ª intact.
  const rebus::PuzzleDiagram split = rebus::SplitDiagram(read.puzzle);
  EXPECT_EQ(split.puzzle, puzzle);
  ASSERT_TRUE(split.diagram);
  EXPECT_EQ(rebus::FormatDiagram(*split.diagram), "(6 9)");
}

}  // namespace
