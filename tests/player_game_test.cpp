// The player window as a game: typing, Backspace, the helps, the outcome, and what screen
// readers get, driven with real key and mouse events on the offscreen platform.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <string>

#include "player/qt/answer_boxes.h"
#include "player/qt/player_window.h"
#include "player/work_file.h"
#include "tests/support/player_game_scenarios.h"
#include "tests/support/qt_player_driver.h"

namespace {

// Joins the two parts with a separator line and parses them, so the window gets the same structure
// a file's text would give, with has_solution set. The problem keeps its default value.
player::WorkFile Rebus(const std::string& puzzle, const std::string& solution) {
  player::WorkFile work;
  work.rebus = player::ParseRebus(puzzle + "\n---\n" + solution);
  return work;
}

class GameWindowTest : public testing::Test {
 protected:
  // The puzzle's last line gives the diagram: 8 and 5 make 13 boxes, numbered 0 to 12, with the
  // second word starting at box 8. The tests below count on these numbers.
  GameWindowTest() : window_(Rebus("QUALC 1   3 MA\n\n(8 5)", "QUALCUNO TREMA")) {}

  // The order matters: the window is shown, activated, and its events processed before a widget
  // can hold the keyboard. Type and Press send to the focus widget, which is null without an
  // active window, so the assertion stops the test here, before its body runs.
  void SetUp() override {
    window_.show();
    window_.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &window_);
    // Found by object name among the window's children; the window owns it, so the pointer is good
    // as long as window_ lives.
    boxes_ = window_.findChild<player::AnswerBoxes*>(QStringLiteral("AnswerBoxes"));
    ASSERT_NE(boxes_, nullptr);
  }

  template <typename T>
  T* Find(const char* name) {
    T* widget = window_.findChild<T*>(QString::fromLatin1(name));
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns one.
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  // Keys go where the keyboard is, as they would from a real one.
  static void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  // The focus widget is looked up at each press, so after a Tab the next key goes to the newly
  // focused widget.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  // What a screen reader reads from the boxes.
  QString BoxesText() const {
    QAccessibleInterface* boxes = QAccessible::queryAccessibleInterface(boxes_);
    QAccessibleTextInterface* text = boxes->textInterface();
    return text == nullptr ? QString() : text->text(0, text->characterCount());
  }

  // Reads the accessible name rather than the label's text, so the tests check what a screen
  // reader is given.
  QString Result() { return Find<QLabel>("ResultText")->accessibleName(); }

  player::PlayerWindow window_;
  player::AnswerBoxes* boxes_ = nullptr;
};

// The diagram line has left the puzzle's text and lives on in two places: the accessible name,
// "Risposta (8 5)", and the boxes, read as one underscore each with a blank between words.
TEST_F(GameWindowTest, OpensReadyToTypeWithTheDiagramInsteadOfItsLine) {
  EXPECT_EQ(QApplication::focusWidget(), boxes_);
  EXPECT_EQ(Find<QLabel>("RebusText")->text(), "QUALC 1   3 MA");
  QAccessibleInterface* boxes = QAccessible::queryAccessibleInterface(boxes_);
  EXPECT_EQ(boxes->role(), QAccessible::EditableText);
  EXPECT_EQ(boxes->text(QAccessible::Name), "Risposta (8 5)");
  EXPECT_EQ(BoxesText(), "________ _____");
  EXPECT_TRUE(Find<QPushButton>("Help")->isVisible());
  EXPECT_EQ(Find<QPushButton>("Help")->text(), "AIUTO");
  EXPECT_EQ(Find<QPushButton>("ShowSolution")->text(), "MOSTRA SOLUZIONE");
  EXPECT_EQ(Find<QLabel>("HelpKey")->text(), "F1");
  EXPECT_EQ(Find<QLabel>("ShowSolutionKey")->text(), "F2");
  EXPECT_TRUE(Find<QLabel>("ShowSolutionKey")->isVisible());
}

// Until the rebus is finished, nothing that assistive technology reads holds the answer.
TEST_F(GameWindowTest, NothingReadsOutTheSolutionBeforeTheEnd) {
  // Looks in each child widget's accessible name, description and value, and also in the text of
  // labels. "TREMA" is a good probe because the puzzle spells that word "3 MA" and never holds it
  // whole.
  auto says_solution = [&] {
    for (QWidget* widget : window_.findChildren<QWidget*>()) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      if (!accessible) continue;
      for (QAccessible::Text kind :
           {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        if (accessible->text(kind).contains(QStringLiteral("TREMA"))) return true;
      if (auto* label = qobject_cast<QLabel*>(widget); label && label->text().contains("TREMA"))
        return true;
    }
    return false;
  };
  EXPECT_FALSE(says_solution());
  Press(Qt::Key_F2);
  // The same search must succeed once F2 has shown the solution; otherwise its earlier silence
  // would prove nothing.
  EXPECT_TRUE(says_solution());
}

// Full boxes are not yet a solved rebus: the solution stays hidden until Return checks the answer.
// The typed blank comes when the cursor already stands on box 8, the second word's first, and must
// leave it there, or the T would land elsewhere.
TEST_F(GameWindowTest, TypingTheAnswerSolvesIt) {
  Type(QStringLiteral("qualcuno trema"));
  EXPECT_EQ(BoxesText(), "QUALCUNO TREMA");
  EXPECT_FALSE(Find<QLabel>("SolutionText")->isVisible());
  Press(Qt::Key_Return);
  EXPECT_EQ(Result(), "RISOLTO");
  EXPECT_EQ(Find<QLabel>("ResultText")->text(), "RISOLTO");
  EXPECT_TRUE(Find<QLabel>("SolutionText")->isVisible());
  EXPECT_EQ(Find<QLabel>("SolutionText")->accessibleName(), "QUALCUNO TREMA");
  EXPECT_FALSE(Find<QPushButton>("Help")->isVisible());
  EXPECT_FALSE(Find<QPushButton>("ShowSolution")->isVisible());
  Press(Qt::Key_Backspace);  // solved stays solved
  EXPECT_EQ(BoxesText(), "QUALCUNO TREMA");
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(boxes_)->state().readOnly);
}

// X lands in box 4 and Backspace empties it again; CUNO fills boxes 4 to 7 and leaves the cursor
// on box 8. Ctrl+Left goes to box 0, Right to box 1, and V replaces the U there. End reaches box
// 12, and Home returns to box 0 for the accented letter.
TEST_F(GameWindowTest, BackspaceAndArrowsCorrectTheAnswer) {
  Type(QStringLiteral("QUALX"));
  Press(Qt::Key_Backspace);
  Type(QStringLiteral("CUNO"));
  EXPECT_EQ(BoxesText(), "QUALCUNO _____");
  Press(Qt::Key_Left, Qt::ControlModifier);  // back to the start of the word
  Press(Qt::Key_Right);
  Type(QStringLiteral("V"));
  EXPECT_EQ(BoxesText(), "QVALCUNO _____");
  Press(Qt::Key_End);
  Type(QStringLiteral("A"));
  Press(Qt::Key_Home);
  // à, as an Italian keyboard sends it, is a letter like the others.
  QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_Agrave,
                      QString::fromUtf8("\xC3\xA0"), Qt::NoModifier);
  EXPECT_EQ(BoxesText(), QString::fromUtf8("\xC3\x80VALCUNO ____A"));
}

TEST_F(GameWindowTest, AClickPutsTheCursorInABox) {
  // Boxes count from 0 across words: box 9 is the second of the second word, hence "_R___".
  const QRect box = boxes_->BoxRect(9);
  ASSERT_FALSE(box.isEmpty());
  QTest::mouseClick(boxes_, Qt::LeftButton, Qt::NoModifier, box.center());
  Type(QStringLiteral("R"));
  EXPECT_EQ(BoxesText(), "________ _R___");
}

// With 8 of 13 boxes filled, Return counts the 5 empty ones instead of judging the answer. The
// next letter clears the message, and both Return and the keypad's Enter run the check.
TEST_F(GameWindowTest, WrongAnswerIsSaidAndKept) {
  Type(QStringLiteral("QUALCUNO"));
  Press(Qt::Key_Return);
  EXPECT_EQ(Result(), "Mancano 5 lettere.");
  Type(QStringLiteral("TREMO"));
  EXPECT_EQ(Result(), "");
  Press(Qt::Key_Enter);
  EXPECT_EQ(Result(), QString::fromUtf8("Non \xC3\xA8 giusto: riprova."));
  EXPECT_EQ(BoxesText(), "QUALCUNO TREMO");
  EXPECT_FALSE(Find<QLabel>("SolutionText")->isVisible());
  EXPECT_TRUE(Find<QPushButton>("Help")->isVisible());
}

// The first help replaces the wrong X in box 1 with U, and the second gives the A of box 2. Typing
// goes on from box 3, so ten letters reach box 11 and the third help fills box 12, which solves
// the rebus without Enter.
TEST_F(GameWindowTest, HelpKeyAndButtonGiveOneLetterEach) {
  Type(QStringLiteral("QX"));
  Press(Qt::Key_F1);
  EXPECT_EQ(BoxesText(), "QU______ _____");
  QTest::mouseClick(Find<QPushButton>("Help"), Qt::LeftButton);
  EXPECT_EQ(BoxesText(), "QUA_____ _____");
  EXPECT_EQ(QApplication::focusWidget(), boxes_);  // the click left the keyboard in the boxes
  Type(QStringLiteral("LCUNO TREM"));
  Press(Qt::Key_F1);  // the last letter, given, solves it
  EXPECT_EQ(Result(), "RISOLTO con 3 aiuti");
}

// Return on a focused button presses it rather than checking the answer. The focus stays on the
// button, so the next Tab moves on from there, and after a full round the L goes to box 3, just
// past the letter given.
TEST_F(GameWindowTest, KeyboardAloneReachesTheButtonsAndBack) {
  Type(QStringLiteral("QU"));
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>("Help"));
  Press(Qt::Key_Return);
  EXPECT_EQ(BoxesText(), "QUA_____ _____");
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>("ShowSolution"));
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>("ReadingHelp"));
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), boxes_);
  Type(QStringLiteral("L"));
  EXPECT_EQ(BoxesText(), "QUAL____ _____");
}

// Space is the blank that moves between words, so it must not count as pressing a button or asking
// for the solution.
TEST_F(GameWindowTest, ShowKeyFillsEveryBoxAndSpaceDoesNot) {
  Press(Qt::Key_Space);
  EXPECT_FALSE(Find<QLabel>("SolutionText")->isVisible());
  Press(Qt::Key_F2);
  EXPECT_EQ(BoxesText(), "QUALCUNO TREMA");
  EXPECT_TRUE(Find<QLabel>("SolutionText")->isVisible());
  EXPECT_EQ(Result(), "Ecco la soluzione.");
  EXPECT_FALSE(Find<QPushButton>("ShowSolution")->isVisible());
}

// The boxes are read after two presses of Ctrl+F: a shortcut's letter must not be typed into them
// as an F.
TEST_F(GameWindowTest, QuitAndFullScreenKeysStillWork) {
  Press(Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(window_.isFullScreen());
  Press(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(BoxesText(), "________ _____");
  Press(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(window_.isVisible());
}

// The smallest rectangle of an image holding everything but the background.
QRect Inked(const QImage& image, QRgb background) {
  QRect inked;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Uniting with a null rectangle gives the other one, so the first inked pixel starts the
      // result, and an image of one colour returns an empty rectangle.
      if (image.pixel(x, y) != background) inked |= QRect(x, y, 1, 1);
    }
  }
  return inked;
}

TEST(PlayerTextTest, AnUnbrokenWordIsNotCutOff) {
  // With its boxes below, as a tester's file had it.
  player::PlayerWindow window(Rebus(std::string(2000, 'W'), "X"));
  window.resize(900, 600);
  window.show();
  QApplication::processEvents();
  auto* puzzle = window.findChild<QLabel*>(QStringLiteral("RebusText"));
  ASSERT_NE(puzzle, nullptr);
  QImage image(puzzle->size(), QImage::Format_RGB32);
  // A new QImage holds undefined pixels; the fill gives them a known value in case the label does
  // not paint them all.
  image.fill(Qt::black);
  puzzle->render(&image);
  // The top left pixel stands for the background, so it must not be part of a letter.
  const QRect inked = Inked(image, image.pixel(0, 0));
  ASSERT_FALSE(inked.isEmpty());
  // Clipped text runs into the edges; text wrapped and shrunk to fit keeps a margin.
  EXPECT_GT(inked.left(), 0);
  // QRect::right() is the last column inside the rectangle, so a strict comparison with width - 1
  // demands at least one empty column.
  EXPECT_LT(inked.right(), image.width() - 1);
  EXPECT_GT(inked.top(), 0);
  EXPECT_LT(inked.bottom(), image.height() - 1);
}

// The window is large, and a message fitted to it as a puzzle is would grow huge; its size must
// stay between 16 and 32 pixels. pixelSize() is -1 for a font sized in points, so the lower bound
// also requires a size in pixels.
TEST(PlayerTextTest, ProblemsReadAtAnOrdinarySize) {
  player::WorkFile work;
  work.problem = player::WorkFileProblem::kMissing;
  player::PlayerWindow window(work);
  window.resize(1800, 1100);
  window.show();
  QApplication::processEvents();
  auto* message = window.findChild<QLabel*>(QStringLiteral("RebusText"));
  ASSERT_NE(message, nullptr);
  EXPECT_LE(message->font().pixelSize(), 32);
  EXPECT_GE(message->font().pixelSize(), 16);
}

}  // namespace

// The keyboard among the boxes and the buttons, and the helps in the result, as the Windows
// player has them.
namespace testing_support {
// The macro has to stand in the namespace where the suite was registered.
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, GameScenarios, QtPlayer);
}  // namespace testing_support
