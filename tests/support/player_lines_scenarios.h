#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "player/player_look.h"
#include "player/rebus_screen.h"
#include "rebus/rebus_file.h"
#include "tests/support/player_driver.h"
#include "tests/support/read_rebus_file.h"

// How both players set a rebus's lines, written once and run over each front end's real window
// through a driver: a line break means something in a rebus, so a line is never broken while
// the text can shrink instead.
namespace testing_support {

// Opens the player on a work file with a client area of width by height (0 by 0: the size the
// player opens at) and reads what it shows.
using ShowPuzzle =
    std::function<ShownPuzzle(const rebus::RebusFile& work_file, int width, int height)>;

inline rebus::RebusFile PuzzleOnly(const std::string& puzzle) {
  rebus::RebusFile work_file;
  work_file.rebus.puzzle = puzzle;
  return work_file;
}

inline std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = text.find('\n', begin);
    lines.push_back(text.substr(begin, end - begin));
    if (end == std::string::npos) return lines;
    begin = end + 1;
  }
}

// Shown at the size the player opens at, a shipped rebus's lines are its rows, one for one.
inline void ShowsTheSampleLineByLine(const ShowPuzzle& show, const std::filesystem::path& file) {
  const rebus::RebusFile work_file = testing_support::ReadRebusFile(file);
  ASSERT_EQ(work_file.problem, rebus::RebusFileProblem::kNone) << file;
  const ShownPuzzle shown = show(work_file, 0, 0);
  EXPECT_EQ(shown.rows, LinesOf(player::ScreenFor(work_file).text)) << file;
  EXPECT_GE(shown.pixel_size, player::look::kMinPixelSize) << file;
}

// Rebus 0007, whose one line once broke in two and read as a line stacked on another.
inline void ShowsSampleSevenAsOneLine(const ShowPuzzle& show, const std::filesystem::path& file) {
  const ShownPuzzle shown = show(testing_support::ReadRebusFile(file), 0, 0);
  EXPECT_EQ(shown.rows, std::vector<std::string>{"DA 7 MBRE   A 9 MBRE"});
}

// A line too long for a narrow window at the size a wide one gives it is shrunk, not broken.
inline void LongLineShrinksRatherThanWraps(const ShowPuzzle& show) {
  const std::vector<std::string> lines = {"QUALC 1   3 MA   DA 7 MBRE   A 9 MBRE", "DA S DA"};
  const rebus::RebusFile work_file = PuzzleOnly(lines[0] + "\n" + lines[1]);
  const ShownPuzzle wide = show(work_file, 0, 0);
  const ShownPuzzle narrow = show(work_file, 400, 420);
  EXPECT_EQ(wide.rows, lines);
  EXPECT_EQ(narrow.rows, lines);
  EXPECT_LT(narrow.pixel_size, wide.pixel_size);
  EXPECT_GE(narrow.pixel_size, player::look::kMinPixelSize);
}

// A line too long even at the smallest readable size is broken, at blanks, each part but the
// last ending in the continuation mark; the lines that fit stay whole.
inline void LineTooLongForTheSmallestSizeWrapsWithTheMark(const ShowPuzzle& show) {
  std::string long_line = "NESSUNO";
  for (int i = 0; i < 8; ++i) long_line += " DA SETTEMBRE A NOVEMBRE";
  const rebus::RebusFile work_file = PuzzleOnly("DA S DA\n" + long_line + "\nTA EN TA");
  const ShownPuzzle shown = show(work_file, 400, 420);
  ASSERT_GE(shown.rows.size(), 4u);
  EXPECT_EQ(shown.pixel_size, player::look::kMinPixelSize);
  EXPECT_EQ(shown.rows.front(), "DA S DA");
  EXPECT_EQ(shown.rows.back(), "TA EN TA");
  const std::string mark = player::look::kContinuationMark;
  std::string joined;
  for (std::size_t i = 1; i + 1 < shown.rows.size(); ++i) {
    std::string row = shown.rows[i];
    const bool last_part = i + 2 == shown.rows.size();
    const bool marked = row.size() > mark.size() && row.ends_with(mark);
    EXPECT_EQ(marked, !last_part) << row;
    if (marked) row.resize(row.size() - mark.size());
    joined += (joined.empty() ? "" : " ") + row;
  }
  EXPECT_EQ(joined, long_line);
}

inline std::string Repeated(const std::string& piece, std::size_t bytes) {
  std::string text;
  while (text.size() + piece.size() <= bytes) text += piece;
  return text;
}

inline std::string WithoutBlanks(const std::string& text) {
  std::string kept;
  for (const char c : text) {
    if (c != ' ' && c != '\n') kept += c;
  }
  return kept;
}

// A megabyte of puzzle, whatever its shape, shows as much of its beginning as the area holds,
// and its last row ends in the continuation mark, so it reads as cut.
inline void HugePuzzleShowsCutWithTheMark(const ShowPuzzle& show) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  const struct {
    const char* shape;
    std::string puzzle;
  } cases[] = {
      {"many short lines", Repeated("DA S DA\n", kMiB)},
      {"one huge line", Repeated("CA NE ", kMiB)},
      {"many long lines", Repeated(Repeated("NESS 1 DA 7 MBRE ", 400) + "\n", kMiB)},
      {"one huge word", std::string(kMiB, 'M')},
  };
  const std::string mark = player::look::kContinuationMark;
  for (const auto& huge : cases) {
    SCOPED_TRACE(huge.shape);
    const ShownPuzzle shown = show(PuzzleOnly(huge.puzzle), 0, 0);
    ASSERT_FALSE(shown.rows.empty());
    EXPECT_TRUE(shown.rows.back().ends_with(mark)) << shown.rows.back();
    EXPECT_LE(shown.rows_width, shown.area_width);
    EXPECT_LE(shown.rows_height, shown.area_height);
    EXPECT_GE(shown.pixel_size, player::look::kLastResortPixelSize);
    std::string joined;
    for (std::string row : shown.rows) {
      if (row.ends_with(mark)) row.resize(row.size() - mark.size());
      joined += row;
    }
    EXPECT_GT(WithoutBlanks(joined).size(), 100u);
    EXPECT_TRUE(WithoutBlanks(huge.puzzle).starts_with(WithoutBlanks(joined)));
  }
}

// The scenarios as one test suite; each front end instantiates it with a type that has
// `static ShownPuzzle Show(const rebus::RebusFile&, int width, int height)` and
// `static std::filesystem::path Samples()`.
template <typename FrontEnd>
class PuzzleLinesTest : public testing::Test {};
TYPED_TEST_SUITE_P(PuzzleLinesTest);

TYPED_TEST_P(PuzzleLinesTest, SampleSevenIsOneLine) {
  testing_support::ShowsSampleSevenAsOneLine(&TypeParam::Show,
                                             TypeParam::Samples() / "vozzalino_0007.txt");
}

TYPED_TEST_P(PuzzleLinesTest, EverySampleShowsItsLinesOneForOne) {
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TypeParam::Samples())) {
    testing_support::ShowsTheSampleLineByLine(&TypeParam::Show, entry.path());
    ++seen;
  }
  EXPECT_GE(seen, 12);
}

TYPED_TEST_P(PuzzleLinesTest, LongLineShrinksRatherThanWraps) {
  testing_support::LongLineShrinksRatherThanWraps(&TypeParam::Show);
}

TYPED_TEST_P(PuzzleLinesTest, LineTooLongForTheSmallestSizeWrapsWithTheMark) {
  testing_support::LineTooLongForTheSmallestSizeWrapsWithTheMark(&TypeParam::Show);
}

TYPED_TEST_P(PuzzleLinesTest, HugePuzzleShowsCutWithTheMark) {
  testing_support::HugePuzzleShowsCutWithTheMark(&TypeParam::Show);
}

REGISTER_TYPED_TEST_SUITE_P(PuzzleLinesTest, SampleSevenIsOneLine,
                            EverySampleShowsItsLinesOneForOne, LongLineShrinksRatherThanWraps,
                            LineTooLongForTheSmallestSizeWrapsWithTheMark,
                            HugePuzzleShowsCutWithTheMark);

}  // namespace testing_support
