// How to read a rebus, in the Qt player: the help on F3 and the reading of a finished rebus,
// the scenarios shared with the Windows player, over the real window offscreen.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTextEdit>

#include "tests/support/player_reading_scenarios.h"
#include "tests/support/qt_player_driver.h"

namespace {

using testing_support::PlayerKey;
using testing_support::QtPlayer;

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
