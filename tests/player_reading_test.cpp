// How to read a rebus, in the Qt player: the help on F3 and the reading of a finished rebus,
// the scenarios shared with the Windows player, over the real window offscreen.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "player/qt/answer_boxes.h"
#include "player/qt/player_window.h"
#include "tests/support/player_reading_scenarios.h"

namespace {

using testing_support::PlayerKey;
using testing_support::PlayerPart;

class QtPlayer : public testing_support::PlayerDriver {
 public:
  static std::filesystem::path Samples() { return VOZZALINI_SAMPLES; }

  void Open(const player::WorkFile& work_file) override {
    window_.reset();
    window_ = std::make_unique<player::PlayerWindow>(work_file);
    window_->show();
    // Shortcuts act only in the active window.
    window_->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), window_.get());
  }

  void Press(PlayerKey key) override {
    static const std::map<PlayerKey, Qt::Key> keys = {
        {PlayerKey::kF2, Qt::Key_F2},         {PlayerKey::kF3, Qt::Key_F3},
        {PlayerKey::kEscape, Qt::Key_Escape}, {PlayerKey::kEnter, Qt::Key_Return},
        {PlayerKey::kTab, Qt::Key_Tab},
    };
    QTest::keyClick(KeyboardOwner(), keys.at(key));
  }

  void Type(const std::string& text) override {
    QTest::keyClicks(KeyboardOwner(), QString::fromStdString(text));
  }

  void Click(PlayerPart part) override {
    QWidget* widget = Part(part);
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
  }

  bool Shown(PlayerPart part) override {
    const QWidget* widget = Part(part);
    return widget != nullptr && widget->isVisible();
  }

  bool Focused(PlayerPart part) override {
    return Part(part) != nullptr && QApplication::focusWidget() == Part(part);
  }

  std::string Read(PlayerPart part) override {
    QWidget* widget = Part(part);
    if (widget == nullptr) return {};
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QString read = accessible->text(QAccessible::Name);
    if (QAccessibleTextInterface* text = accessible->textInterface()) {
      if (part == PlayerPart::kBoxes) read.clear();
      if (!read.isEmpty()) read += QLatin1Char('\n');
      read += text->text(0, text->characterCount());
    }
    // Rich text breaks lines with the separators of Unicode.
    read.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    read.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return read.toStdString();
  }

 private:
  QWidget* Part(PlayerPart part) const {
    static const std::map<PlayerPart, const char*> names = {
        {PlayerPart::kBoxes, "AnswerBoxes"},
        {PlayerPart::kHelpButton, "Help"},
        {PlayerPart::kReadingHelpButton, "ReadingHelp"},
        {PlayerPart::kReadingHelp, "ReadingHelpText"},
        {PlayerPart::kReadingHelpClose, "ReadingHelpClose"},
        {PlayerPart::kSolution, "SolutionText"},
        {PlayerPart::kReading, "ReadingText"},
    };
    return window_->findChild<QWidget*>(QString::fromLatin1(names.at(part)));
  }

  // Keys go where the keyboard is, as they would from a real one.
  QWidget* KeyboardOwner() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : window_.get();
  }

  std::unique_ptr<player::PlayerWindow> window_;
};

class ReadingTest : public testing::Test {
 protected:
  QtPlayer player_;
};

// What only Qt has to say: the help's text is selectable from the keyboard and described.
TEST_F(ReadingTest, HelpTextIsReadOnlySelectableAndDescribed) {
  player_.Open(testing_support::SampleTwelve());
  player_.Press(PlayerKey::kF3);
  auto* text = QApplication::focusWidget();
  ASSERT_NE(qobject_cast<QTextEdit*>(text), nullptr);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(text);
  EXPECT_TRUE(accessible->state().readOnly);
  EXPECT_TRUE(accessible->state().focusable);
  EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(rebus::kHelpTitle));
  EXPECT_FALSE(accessible->text(QAccessible::Description).isEmpty());
  EXPECT_TRUE(qobject_cast<QTextEdit*>(text)->textInteractionFlags() &
              Qt::TextSelectableByKeyboard);
}

}  // namespace

namespace testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, ReadingScenarios, QtPlayer);
}  // namespace testing_support
