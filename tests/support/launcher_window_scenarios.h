#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "app/digit_rules.h"
#include "app/form.h"
#include "platform/path.h"
#include "tests/support/files.h"
#include "tests/support/launcher_driver.h"
#include "tests/support/recording_player.h"

// The launcher's window as the user meets it: the keyboard, the buttons, the digit fields and
// their arrows, failures. Written once, run over each front end's real window.
namespace testing_support {

// Typed into a digit field over its selection: letters and the blank are refused with a
// beep each, the rest stays as typed.
struct TypingCase {
  const char* typed;
  const char* kept;
  int refused;
};
inline constexpr TypingCase kMixedTyping{"a5 x+-", "5+-", 3};

template <typename Driver>
class WindowScenarios : public testing::Test {
 protected:
  // No case leaves a player running into the removal of its installation.
  void TearDown() override { EXPECT_TRUE(WaitForPlayersToEnd()); }

  // A small folder, as files are slow to make under wine, and a count large enough that no
  // choice is lowered.
  void OpenWithRoomForAnyChoice() {
    window_.Open(25);
    window_.SetStoredCount("9999");
  }
  std::string Fields() { return testing_support::Fields(window_); }
  std::vector<std::uint64_t> ChangesFired() { return testing_support::ChangesFired(window_); }

  Driver window_;
};
TYPED_TEST_SUITE_P(WindowScenarios);

using Texts = std::vector<std::string>;

TYPED_TEST_P(WindowScenarios, OpensWithTheCountAndTheFocusOnTheRandomButton) {
  auto& window = this->window_;
  window.Open(25);
  EXPECT_EQ(window.Text("Button2"), "25");
  EXPECT_EQ(window.StoredCount(), "25");
  EXPECT_EQ(window.Text("Panel1"), "25 REBUS PRESENTI");
  EXPECT_EQ(this->Fields(), "0 0 0 1");
  EXPECT_EQ(this->ChangesFired(), (std::vector<std::uint64_t>{0, 0, 0, 0}));
  EXPECT_EQ(window.Focused(), "Button1");
  EXPECT_EQ(window.Failures(), Texts{});
}

// Built and not yet shown, nothing has run: every control shows the form's caption.
TYPED_TEST_P(WindowScenarios, ShowsEveryCaptionOfTheFormUntilItsFirstShow) {
  auto& window = this->window_;
  window.Build(25);
  int captions = 0;
  for (const app::Control& control : app::Controls()) {
    if (control.kind == app::ControlKind::Bevel) continue;  // drawn, with no caption
    EXPECT_EQ(window.Text(control.name), control.caption) << control.name;
    ++captions;
  }
  EXPECT_EQ(captions, 12);
  EXPECT_EQ(window.StoredCount(), "");
}

TYPED_TEST_P(WindowScenarios, TabCyclesThroughTheControlsInOrderBothWays) {
  auto& window = this->window_;
  window.Open(25);
  const Texts order = {"Button1",   "Button2",   "Button3", "SpinEdit1", "SpinEdit2",
                       "SpinEdit3", "SpinEdit4", "Button4", "Button1"};
  for (std::size_t i = 1; i < order.size(); ++i) {
    window.Press(LauncherKey::kTab);
    EXPECT_EQ(window.Focused(), order[i]) << i;
  }
  for (std::size_t i = order.size() - 1; i > 0; --i) {
    window.Press(LauncherKey::kShiftTab);
    EXPECT_EQ(window.Focused(), order[i - 1]) << i;
  }
}

TYPED_TEST_P(WindowScenarios, EnterAndSpaceClickTheFocusedButton) {
  auto& window = this->window_;
  window.Open(25);
  window.Focus("Button2");
  for (const LauncherKey key :
       {LauncherKey::kEnter, LauncherKey::kKeypadEnter, LauncherKey::kSpace}) {
    window.SetCaption("Button2", "x");
    window.Press(key);
    EXPECT_EQ(window.Text("Button2"), "25") << static_cast<int>(key);
    EXPECT_EQ(window.Focused(), "Button2");
  }
}

TYPED_TEST_P(WindowScenarios, TypedNumberStartsMaximisedAndARecountReplacesIt) {
  auto& window = this->window_;
  window.Open(25);
  window.TypeInto("SpinEdit3", "1");
  window.TypeInto("SpinEdit4", "2");
  window.Click("Button4");
  EXPECT_EQ(window.Text("Button2"), "0012");
  EXPECT_EQ(ReadFile(window.Dir() + "vozzalino.txt"), RebusContent(12));
  EXPECT_EQ(RecordedStarts(window.Dir()), Texts{"maximized"});
  WriteFile(window.Dir() + "vozzalini" + platform::kPathSeparator + "extra", "");
  window.Click("Button2");
  EXPECT_EQ(window.Text("Button2"), "26");
  EXPECT_EQ(window.Text("Panel1"), "26 REBUS PRESENTI");
  EXPECT_EQ(window.Failures(), Texts{});
}

TYPED_TEST_P(WindowScenarios, ExitButtonEndsTheProgramAtOnce) {
  auto& window = this->window_;
  window.Open(25);
  EXPECT_TRUE(window.ClickEndsTheProgram("Button3"));
}

TYPED_TEST_P(WindowScenarios, ShowingAgainRecountsButRestoringFromMinimisedDoesNot) {
  auto& window = this->window_;
  window.Open(25);
  window.Minimise();
  WriteFile(window.Dir() + "vozzalini" + platform::kPathSeparator + "extra", "");
  window.Restore();
  EXPECT_EQ(window.Text("Button2"), "25");
  window.Hide();
  window.ShowAgain();
  EXPECT_EQ(window.Text("Button2"), "26");
  EXPECT_EQ(window.Text("Panel1"), "26 REBUS PRESENTI");
}

TYPED_TEST_P(WindowScenarios, TypingOverASelectionFiresOnce) {
  auto& window = this->window_;
  this->OpenWithRoomForAnyChoice();
  window.TypeInto("SpinEdit2", "7");
  EXPECT_EQ(window.Text("SpinEdit2"), "7");
  EXPECT_EQ(this->ChangesFired()[1], 1u);
  window.TypeInto("SpinEdit2", "7");  // the same text again: no change
  EXPECT_EQ(this->ChangesFired()[1], 1u);
}

TYPED_TEST_P(WindowScenarios, OutOfRangeTextStaysUntilTheFocusLeaves) {
  auto& window = this->window_;
  this->OpenWithRoomForAnyChoice();
  window.TypeInto("SpinEdit2", "12");
  EXPECT_EQ(window.Value("SpinEdit2"), 12);
  EXPECT_EQ(this->ChangesFired()[1], 2u);  // "1", then "12"
  window.Press(LauncherKey::kTab);
  EXPECT_EQ(window.Text("SpinEdit2"), "9");
  EXPECT_EQ(this->ChangesFired()[1], 3u);

  window.TypeInto("SpinEdit4", "-");  // unreadable: reads 0 and stays
  EXPECT_EQ(window.Value("SpinEdit4"), 0);
  window.Press(LauncherKey::kTab);
  EXPECT_EQ(window.Text("SpinEdit4"), "-");
  EXPECT_EQ(window.Failures(), Texts{});
}

TYPED_TEST_P(WindowScenarios, PressOnAButtonCorrectsTheFieldBeforeTheClick) {
  auto& window = this->window_;
  this->OpenWithRoomForAnyChoice();
  window.TypeInto("SpinEdit4", "15");
  window.Click("Button4");
  EXPECT_EQ(window.Text("SpinEdit4"), "9");
  EXPECT_EQ(window.Text("Button2"), "0009");
}

TYPED_TEST_P(WindowScenarios, StepsAreClampedAndSilentAtTheBounds) {
  auto& window = this->window_;
  this->OpenWithRoomForAnyChoice();
  window.SetValue("SpinEdit3", 9);
  const auto before = this->ChangesFired()[2];
  window.ClickArrow("SpinEdit3", true);
  EXPECT_EQ(window.Focused(), "SpinEdit3");  // the arrow gave the keyboard to its field
  window.Press(LauncherKey::kUp);
  EXPECT_EQ(window.Text("SpinEdit3"), "9");
  EXPECT_EQ(this->ChangesFired()[2], before);
  window.ClickArrow("SpinEdit3", false);
  window.Press(LauncherKey::kDown);
  EXPECT_EQ(window.Text("SpinEdit3"), "7");
  EXPECT_EQ(this->ChangesFired()[2], before + 2);
  window.SetValue("SpinEdit1", 0);
  window.Focus("SpinEdit1");
  window.Press(LauncherKey::kDown);
  EXPECT_EQ(window.Text("SpinEdit1"), "0");
  // A reading as large as 32 bits allow still steps without overflow.
  window.TypeInto("SpinEdit2", "2147483647");
  window.Press(LauncherKey::kUp);
  EXPECT_EQ(window.Text("SpinEdit2"), "9");
}

TYPED_TEST_P(WindowScenarios, RefusedKeysBeepAndTypeNothing) {
  auto& window = this->window_;
  this->OpenWithRoomForAnyChoice();
  window.TypeInto("SpinEdit2", kMixedTyping.typed);
  EXPECT_EQ(window.Text("SpinEdit2"), kMixedTyping.kept);
  EXPECT_EQ(window.Beeps(), kMixedTyping.refused);
  window.Press(LauncherKey::kEnter);
  EXPECT_EQ(window.Beeps(), kMixedTyping.refused + 1);
  EXPECT_EQ(window.Text("Button2"), "25");  // Enter clicked nothing
  window.Press(LauncherKey::kBackspace);
  EXPECT_EQ(window.Text("SpinEdit2"), "5+");
  EXPECT_EQ(window.Beeps(), kMixedTyping.refused + 1);
}

TYPED_TEST_P(WindowScenarios, AnArrowStepsWhenPressedAndNotAgainWhenLetGo) {
  auto& window = this->window_;
  this->OpenWithRoomForAnyChoice();
  window.SetValue("SpinEdit3", 4);
  window.PressArrow("SpinEdit3", true);
  EXPECT_EQ(window.Text("SpinEdit3"), "5");
  EXPECT_EQ(window.Focused(), "SpinEdit3");
  EXPECT_TRUE(window.ArrowDown("SpinEdit3", true));
  window.LetGoOfArrow("SpinEdit3", true);
  EXPECT_FALSE(window.ArrowDown("SpinEdit3", true));
  EXPECT_EQ(window.Text("SpinEdit3"), "5");
  window.ClickArrow("SpinEdit3", false);
  EXPECT_EQ(window.Text("SpinEdit3"), "4");
}

// Held, an arrow steps at once, again once the first delay has passed, then at the shorter
// interval, and no more once let go.
TYPED_TEST_P(WindowScenarios, AHeldArrowRepeatsUntilLetGo) {
  using Clock = std::chrono::steady_clock;
  auto& window = this->window_;
  this->OpenWithRoomForAnyChoice();
  window.SetValue("SpinEdit2", 0);
  std::vector<Clock::time_point> steps;
  window.SetChangeHandler("SpinEdit2", [&] { steps.push_back(Clock::now()); });
  window.PressArrow("SpinEdit2", true);
  ASSERT_EQ(steps.size(), 1u);
  ASSERT_TRUE(window.RunUntil([&] { return steps.size() >= 4; }, 20000));
  EXPECT_TRUE(window.ArrowDown("SpinEdit2", true));
  window.LetGoOfArrow("SpinEdit2", true);
  const std::size_t held_steps = steps.size();
  RunFor(window, 3 * app::digit::kFirstRepeatMs);
  EXPECT_EQ(steps.size(), held_steps);
  EXPECT_EQ(window.Text("SpinEdit2"), std::to_string(held_steps));
  // Timers may fire a little early, never much.
  const auto at_least = [](int milliseconds) {
    return std::chrono::milliseconds(milliseconds * 9 / 10);
  };
  EXPECT_GE(steps[1] - steps[0], at_least(app::digit::kFirstRepeatMs));
  for (std::size_t i = 2; i < steps.size(); ++i) {
    EXPECT_GE(steps[i] - steps[i - 1], at_least(app::digit::kRepeatMs)) << i;
  }
}

// A failure box is about to take the mouse: the arrow lets go and repeats nothing behind it.
TYPED_TEST_P(WindowScenarios, AFailingStepLetsGoOfTheArrow) {
  auto& window = this->window_;
  window.Open(25);
  window.SetStoredCount("oops");  // the check after each step fails
  window.PressArrow("SpinEdit4", true);
  EXPECT_EQ(window.Failures(), Texts{"'oops' is not a valid integer value."});
  EXPECT_FALSE(window.ArrowDown("SpinEdit4", true));
  RunFor(window, 3 * app::digit::kFirstRepeatMs);
  EXPECT_EQ(window.Failures().size(), 1u);
  EXPECT_EQ(window.Text("SpinEdit4"), "2");  // the step made before the failure stays
  window.LetGoOfArrow("SpinEdit4", true);
  EXPECT_EQ(window.Failures().size(), 1u);
}

TYPED_TEST_P(WindowScenarios, AStepAboveTheCountLowersTheThousands) {
  auto& window = this->window_;
  window.Open(1234);
  window.SetValue("SpinEdit1", 1);
  window.SetValue("SpinEdit2", 2);
  window.SetValue("SpinEdit3", 3);
  window.SetValue("SpinEdit4", 4);
  const auto before = this->ChangesFired();
  window.Focus("SpinEdit4");
  window.Press(LauncherKey::kUp);  // 1235 > 1234
  EXPECT_EQ(this->Fields(), "0 2 3 5");
  const auto after = this->ChangesFired();
  EXPECT_EQ(after[3] - before[3], 1u);  // units: its own change
  EXPECT_EQ(after[0] - before[0], 1u);  // thousands: set once, the nested check found 235 fine
  EXPECT_EQ(after[1] - before[1], 0u);

  window.SetValue("SpinEdit1", 1);
  window.SetValue("SpinEdit4", 4);
  window.ClickArrow("SpinEdit2", true);  // 1334 > 1234
  EXPECT_EQ(this->Fields(), "0 3 3 4");
  EXPECT_EQ(window.Failures(), Texts{});
}

TYPED_TEST_P(WindowScenarios, SettingFromCodeRunsTheHandlerBeforeReturning) {
  auto& window = this->window_;
  this->OpenWithRoomForAnyChoice();
  std::string seen;
  window.SetChangeHandler("SpinEdit2", [&] { seen = window.Text("SpinEdit2"); });
  window.SetValue("SpinEdit2", 42);
  EXPECT_EQ(seen, "9");
  window.SetValue("SpinEdit2", -3);
  EXPECT_EQ(seen, "0");
}

TYPED_TEST_P(WindowScenarios, NestedFailureIsShownOnceAndTheWindowGoesOn) {
  auto& window = this->window_;
  window.Open(25);
  window.SetStoredCount("oops");  // the next change fails inside the nested handler
  window.Focus("SpinEdit4");
  window.Press(LauncherKey::kUp);
  ASSERT_EQ(window.Failures(), Texts{"'oops' is not a valid integer value."});
  EXPECT_EQ(window.Text("SpinEdit4"), "2");  // the change made before the failure stays
  window.Click("Button2");
  EXPECT_EQ(window.Text("Button2"), "25");
  EXPECT_EQ(window.Failures().size(), 1u);
}

TYPED_TEST_P(WindowScenarios, TypedNegativeDigitFailsOnceAndChangesNothing) {
  auto& window = this->window_;
  window.Open(25);
  window.TypeInto("SpinEdit3", "-3");
  EXPECT_EQ(window.Failures(), Texts{"'00-31' is not a valid integer value."});
  EXPECT_EQ(this->Fields(), "0 0 -3 1");
  window.Click("Button4");  // the press corrects the field to 0 first, and that change is fine
  EXPECT_EQ(window.Failures().size(), 1u);
  EXPECT_EQ(window.Text("Button2"), "0001");
}

REGISTER_TYPED_TEST_SUITE_P(
    WindowScenarios, OpensWithTheCountAndTheFocusOnTheRandomButton,
    ShowsEveryCaptionOfTheFormUntilItsFirstShow, TabCyclesThroughTheControlsInOrderBothWays,
    EnterAndSpaceClickTheFocusedButton, TypedNumberStartsMaximisedAndARecountReplacesIt,
    ExitButtonEndsTheProgramAtOnce, ShowingAgainRecountsButRestoringFromMinimisedDoesNot,
    TypingOverASelectionFiresOnce, OutOfRangeTextStaysUntilTheFocusLeaves,
    PressOnAButtonCorrectsTheFieldBeforeTheClick, StepsAreClampedAndSilentAtTheBounds,
    RefusedKeysBeepAndTypeNothing, AnArrowStepsWhenPressedAndNotAgainWhenLetGo,
    AHeldArrowRepeatsUntilLetGo, AFailingStepLetsGoOfTheArrow, AStepAboveTheCountLowersTheThousands,
    SettingFromCodeRunsTheHandlerBeforeReturning, NestedFailureIsShownOnceAndTheWindowGoesOn,
    TypedNegativeDigitFailsOnceAndChangesNothing);

}  // namespace testing_support
