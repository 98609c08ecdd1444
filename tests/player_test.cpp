/*
 * Drives the real Qt player window with synthetic clicks and keys, then reads back what its
 * widgets show. Each test builds a WorkFile in memory, opens its own window on it and finds the
 * widgets by object name. Tests that press a key first go through ShowActive, because a shortcut
 * sent to an inactive window would do nothing. ShowPuzzle takes another path: it measures the
 * fitted puzzle label and returns plain numbers, which QtPuzzleLines passes to the typed suite
 * instantiated at the end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <string>

#include "player/qt/fit_label.h"
#include "player/qt/player_window.h"
#include "player/work_file.h"
#include "tests/support/player_lines_scenarios.h"

namespace {

using player::WorkFileProblem;

// The flag is given apart from the text, so a test can also build a file that claims a solution
// and has an empty one. The problem field keeps its default.
player::WorkFile Rebus(const std::string& puzzle, const std::string& solution, bool has_solution) {
  player::WorkFile work;
  work.rebus = {puzzle, solution, has_solution};
  return work;
}

class PlayerWindowTest : public testing::Test {
 protected:
  // EXPECT does not stop the test, so after a wrong name or a wrong widget type the null pointer
  // still reaches the caller.
  template <typename T>
  static T* Find(const QWidget& window, const char* name) {
    T* widget = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  // Shortcuts only fire in the active window.
  static void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    // ASSERT returns from this helper alone, which is why it must be void; the calling test goes
    // on after a failure. The events are processed first so that the activation has taken effect.
    ASSERT_EQ(QApplication::activeWindow(), &window);
  }
};

TEST_F(PlayerWindowTest, SolutionStaysHiddenUntilTheButtonIsPressed) {
  player::PlayerWindow window(Rebus("DA S DA", "STRADA", true));
  ShowActive(window);
  auto* puzzle = Find<QLabel>(window, "RebusText");
  auto* solution = Find<QLabel>(window, "SolutionText");
  auto* button = Find<QPushButton>(window, "ShowSolution");
  ASSERT_TRUE(puzzle && solution && button);
  EXPECT_EQ(window.windowTitle(), "Vozzalino - rebus");
  EXPECT_EQ(puzzle->text(), "DA S DA");
  EXPECT_EQ(puzzle->accessibleName(), "DA S DA");
  EXPECT_EQ(button->text(), "MOSTRA SOLUZIONE");
  EXPECT_TRUE(button->isVisible());
  EXPECT_FALSE(solution->isVisible());
  // A hidden label can still carry an accessible name, so this is checked apart from visibility:
  // the name must stay empty until the solution is shown.
  EXPECT_TRUE(solution->accessibleName().isEmpty());

  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(solution->isVisible());
  EXPECT_EQ(solution->text(), "STRADA");
  EXPECT_EQ(solution->accessibleName(), "STRADA");
  EXPECT_FALSE(button->isVisible());
}

// Space belongs to the answer now; the solution has a key of its own.
TEST_F(PlayerWindowTest, ItsKeyShowsTheSolution) {
  player::PlayerWindow window(Rebus("DA S DA", "STRADA", true));
  ShowActive(window);
  QTest::keyClick(&window, Qt::Key_Space);
  EXPECT_FALSE(Find<QLabel>(window, "SolutionText")->isVisible());
  // Space has just left the solution hidden in this same window, so its appearance can only come
  // from F2.
  QTest::keyClick(&window, Qt::Key_F2);
  EXPECT_TRUE(Find<QLabel>(window, "SolutionText")->isVisible());
  EXPECT_FALSE(Find<QPushButton>(window, "ShowSolution")->isVisible());
}

// There are two ways to have nothing to reveal: no solution at all, or one that is declared but
// empty. Both must look the same, with neither button nor label, even after Space.
TEST_F(PlayerWindowTest, NothingToRevealMeansNoButton) {
  for (const player::WorkFile& work : {Rebus("DA S DA", "", false), Rebus("DA S DA", "", true)}) {
    player::PlayerWindow window(work);
    ShowActive(window);
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_FALSE(Find<QPushButton>(window, "ShowSolution")->isVisible());
    EXPECT_FALSE(Find<QLabel>(window, "SolutionText")->isVisible());
  }
}

// The expected text comes from ProblemMessage, so the wording can change without touching this
// test. What matters is that it takes the puzzle's place both on screen and in the accessible
// name.
TEST_F(PlayerWindowTest, ProblemIsExplainedInsteadOfARebus) {
  player::WorkFile work;
  work.problem = WorkFileProblem::kMissing;
  player::PlayerWindow window(work);
  ShowActive(window);
  const QString message = QString::fromStdString(player::ProblemMessage(work.problem));
  EXPECT_EQ(Find<QLabel>(window, "RebusText")->text(), message);
  EXPECT_EQ(Find<QLabel>(window, "RebusText")->accessibleName(), message);
  EXPECT_FALSE(Find<QPushButton>(window, "ShowSolution")->isVisible());
}

// A QLabel left to its default format guesses rich text from tags like these, and would show a
// bold A and a decoded ampersand.
TEST_F(PlayerWindowTest, TextIsNotTakenForMarkup) {
  player::PlayerWindow window(Rebus("<b>A</b> &amp; B", "", false));
  ShowActive(window);
  EXPECT_EQ(Find<QLabel>(window, "RebusText")->textFormat(), Qt::PlainText);
}

TEST_F(PlayerWindowTest, TextGrowsWithTheWindowAndStillFits) {
  player::PlayerWindow window(Rebus("NESS 1   È   × FETTO\nDA 7 MBRE   A 9 MBRE", "", false));
  window.show();
  auto* puzzle = Find<QLabel>(window, "RebusText");
  ASSERT_NE(puzzle, nullptr);
  // Starting from zero makes the first size count too: pixelSize() is -1 for a font set in points,
  // so the label must set its font in pixels.
  int previous = 0;
  for (const QSize size : {QSize(400, 300), QSize(900, 600), QSize(1800, 1100)}) {
    window.resize(size);
    QApplication::processEvents();
    const int pixels = puzzle->font().pixelSize();
    EXPECT_GT(pixels, previous) << size.width();
    EXPECT_TRUE(puzzle->font().bold());
    // The text is laid out again, wrapped and centred as in the label. Text too large for the area
    // gives a rectangle that sticks out of it, and contains() then fails.
    const QRect needed = QFontMetrics(puzzle->font())
                             .boundingRect(puzzle->contentsRect(),
                                           Qt::TextWordWrap | Qt::AlignCenter, puzzle->text());
    EXPECT_TRUE(puzzle->contentsRect().contains(needed)) << size.width();
    previous = pixels;
  }
}

// The driver of the scenarios both players share: the real window, offscreen.
testing_support::ShownPuzzle ShowPuzzle(const player::WorkFile& work_file, int width, int height) {
  player::PlayerWindow window(work_file);
  // A width of zero or less keeps the window's own starting size, and the height is then ignored.
  if (width > 0) window.resize(width, height);
  window.show();
  QApplication::processEvents();
  testing_support::ShownPuzzle shown;
  // The lookup asks for FitLabel, not QLabel, because ShownLines() is needed to know where the
  // label really broke the rows.
  const auto* puzzle = window.findChild<player::FitLabel*>(QStringLiteral("RebusText"));
  // Without the label the caller gets a default result with no rows.
  if (puzzle == nullptr) return shown;
  const QStringList rows = puzzle->ShownLines();
  for (const QString& row : rows) shown.rows.push_back(row.toStdString());
  shown.pixel_size = puzzle->font().pixelSize();
  const QFontMetricsF metrics(puzzle->font());
  for (const QString& row : rows) {
    // The widest row counts, rounded up: 100.2 pixels need 101, so a row that overflows by a
    // fraction is not reported as fitting.
    shown.rows_width =
        std::max(shown.rows_width, static_cast<int>(std::ceil(metrics.horizontalAdvance(row))));
  }
  // Rounded once, after multiplying: three rows spaced 20.4 apart take 61.2, reported as 62.
  shown.rows_height = static_cast<int>(std::ceil(metrics.lineSpacing() * rows.size()));
  shown.area_width = puzzle->contentsRect().width();
  shown.area_height = puzzle->contentsRect().height();
  return shown;
}

const std::filesystem::path kSamples = VOZZALINI_SAMPLES;

// The typed suite knows a front end only by its static members, so no object of this type is
// needed.
struct QtPuzzleLines {
  static testing_support::ShownPuzzle Show(const player::WorkFile& work_file, int width,
                                           int height) {
    return ShowPuzzle(work_file, width, height);
  }
  static std::filesystem::path Samples() { return kSamples; }
};

TEST_F(PlayerWindowTest, CtrlFTogglesFullScreenAndBack) {
  player::PlayerWindow window(Rebus("DA S DA", "", false));
  ShowActive(window);
  QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(window.isFullScreen());
  QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
  EXPECT_FALSE(window.isFullScreen());
}

// Leaving full screen must restore the state before it; a plain return to the normal size would
// lose the maximized window.
TEST_F(PlayerWindowTest, FullScreenReturnsToMaximized) {
  player::PlayerWindow window(Rebus("DA S DA", "", false));
  window.showMaximized();
  window.ToggleFullScreen();
  window.ToggleFullScreen();
  EXPECT_TRUE(window.isMaximized());
  EXPECT_FALSE(window.isFullScreen());
}

struct CloseKeyCase {
  const char* name;
  QKeyCombination keys;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one from PlayerWindowTest.
class CloseKeyTest : public PlayerWindowTest, public testing::WithParamInterface<CloseKeyCase> {};

TEST_P(CloseKeyTest, ClosesThePlayer) {
  player::PlayerWindow window(Rebus("DA S DA", "STRADA", true));
  ShowActive(window);
  QTest::keyClick(&window, GetParam().keys.key(), GetParam().keys.keyboardModifiers());
  // The window is a local object, so it can still be questioned after it closes.
  EXPECT_FALSE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, CloseKeyTest,
                         testing::Values(CloseKeyCase{"CtrlQ", Qt::CTRL | Qt::Key_Q},
                                         CloseKeyCase{"AltF4", Qt::ALT | Qt::Key_F4}),
                         [](const testing::TestParamInfo<CloseKeyCase>& info) {
                           // The name becomes part of the test's name, so each must be unique and
                           // made of letters, digits or underscores.
                           return info.param.name;
                         });

}  // namespace

// The suites live in the scenarios' namespace; the front end is this file's.
namespace testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, PuzzleLinesTest, QtPuzzleLines);
}  // namespace testing_support
