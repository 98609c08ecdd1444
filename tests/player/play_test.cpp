// The Qt player window as a game, driven with real key and mouse events on the offscreen
// platform: the scenarios shared with the Windows player, what only Qt has to say of the game,
// and how the text fits.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstdint>
#include <memory>
#include <string>

#include "player/player_look.h"
#include "player/qt/answer_boxes.h"
#include "player/qt/player_window.h"
#include "rebus/rebus_file.h"
#include "tests/support/player_game_scenarios.h"
#include "tests/support/player_list_scenarios.h"
#include "tests/support/player_number_scenarios.h"
#include "tests/support/player_progress_scenarios.h"
#include "tests/support/player_round_scenarios.h"
#include "tests/support/player_typing_scenarios.h"
#include "tests/support/qt_player_driver.h"
#include "tests/support/temp_dir.h"

namespace {

rebus::RebusFile Rebus(const std::string& puzzle, const std::string& solution) {
  rebus::RebusFile work;
  work.rebus = rebus::ParseRebus(puzzle + "\n---\n" + solution);
  return work;
}

// What only Qt has to say of the game; the rest is in the scenarios shared with the Windows
// player, below.
class GameWindowTest : public testing::Test {
 protected:
  void SetUp() override { player_.Open(testing_support::SampleTwelve()); }

  template <typename T>
  static T* Find(const char* name) {
    T* widget = QApplication::activeWindow()->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  testing_support::QtPlayer player_;
};

// Assistive tools hear an editable text, which turns read-only once the rebus is solved.
TEST_F(GameWindowTest, TheBoxesAreAnEditableTextUntilSolved) {
  QAccessibleInterface* boxes =
      QAccessible::queryAccessibleInterface(Find<player::AnswerBoxes>("AnswerBoxes"));
  EXPECT_EQ(boxes->role(), QAccessible::EditableText);
  EXPECT_FALSE(boxes->state().readOnly);
  player_.Type("qualcuno trema");
  player_.Press(testing_support::PlayerKey::kEnter);
  ASSERT_EQ(player_.Read(testing_support::PlayerPart::kResult), "RISOLTO");
  EXPECT_TRUE(boxes->state().readOnly);
}

// What assistive tools read by name is shown as text: the buttons' captions, in capitals, and
// the result.
TEST_F(GameWindowTest, ShowsAsTextWhatIsReadByName) {
  EXPECT_EQ(Find<QPushButton>("Help")->text(), player::look::kHelpCaption);
  EXPECT_EQ(Find<QPushButton>("ShowSolution")->text(), player::look::kShowSolutionCaption);
  player_.Type("qualcuno");
  player_.Press(testing_support::PlayerKey::kEnter);
  ASSERT_EQ(player_.Read(testing_support::PlayerPart::kResult), "Mancano 5 lettere.");
  EXPECT_EQ(Find<QLabel>("ResultText")->text(), "Mancano 5 lettere.");
}

// The smallest rectangle of an image holding everything but the background.
QRect Inked(const QImage& image, QRgb background) {
  QRect inked;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != background) inked |= QRect(x, y, 1, 1);
    }
  }
  return inked;
}

TEST(PlayerTextTest, AnUnbrokenWordIsNotCutOff) {
  // With its boxes below, as a tester's file had it.
  const testing_support::TempDir data("vozzalini-progress");
  player::PlayerWindow window(
      player::Session(Rebus(std::string(2000, 'W'), "X"), player::ProgressStore(data.path())));
  window.resize(900, 600);
  window.show();
  QApplication::processEvents();
  auto* puzzle = window.findChild<QLabel*>(QStringLiteral("rebus::RebusText"));
  ASSERT_NE(puzzle, nullptr);
  QImage image(puzzle->size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  puzzle->render(&image);
  const QRect inked = Inked(image, image.pixel(0, 0));
  ASSERT_FALSE(inked.isEmpty());
  // Clipped text runs into the edges; text wrapped and shrunk to fit keeps a margin.
  EXPECT_GT(inked.left(), 0);
  EXPECT_LT(inked.right(), image.width() - 1);
  EXPECT_GT(inked.top(), 0);
  EXPECT_LT(inked.bottom(), image.height() - 1);
}

// Closing writes what the record is owed; the window going afterwards leaves the record alone.
// The record's clock is read whenever it changes, so a reading after the close is a change.
TEST(PlayerClosingTest, TheRecordIsLeftAloneOnceTheWindowHasClosed) {
  const testing_support::TempDir data("vozzalini-progress");
  int readings = 0;
  auto window = std::make_unique<player::PlayerWindow>(player::Session(
      testing_support::SampleTwelve(), player::ProgressStore(data.path(), [&readings] {
        ++readings;
        return std::int64_t{1797456605};
      })));
  window->show();
  QApplication::processEvents();
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("qual"));
  window->close();
  const int at_close = readings;
  ASSERT_GT(at_close, 0);
  window.reset();
  EXPECT_EQ(readings, at_close);
}

}  // namespace

// The game as the Windows player plays it: the keyboard among the boxes and the buttons, the
// helps in the result, and typing the answer and what answers it.
namespace testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, GameScenarios, QtPlayer);
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, TypingScenarios, QtPlayer);
}  // namespace testing_support

// What the Qt player remembers of the rebuses between its windows.
namespace testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, ProgressScenarios, QtPlayer);
}  // namespace testing_support

// A round with one rebus: F2 asked twice, Escape, a fresh tally, nothing written unasked.
namespace testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, RoundScenarios, QtPlayer);

// The rebus's number: found, shown, remembered, and none for a work file found nowhere.
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, NumberScenarios, QtPlayer);

// I MIEI REBUS: the rows and their states, a rebus opened from them, and the panel closed.
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, ListScenarios, QtPlayer);
}  // namespace testing_support
