#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/player_look.h"
#include "tests/support/player_driver.h"

// How both players take the answer when the keyboard wanders to a button, and what they say
// of a rebus solved with helps. Written once, run over each front end's real window through a
// driver.
namespace testing_support {

inline constexpr PlayerPart kGameButtons[] = {
    PlayerPart::kHelpButton, PlayerPart::kShowSolutionButton, PlayerPart::kReadingHelpButton,
    PlayerPart::kNextButton, PlayerPart::kListButton};

// Only the focused button, if any, is drawn with the focus frame; the others keep their colour.
inline void ExpectFrameOnlyOn(PlayerDriver& player, PlayerPart focused) {
  for (const PlayerPart button : kGameButtons) {
    EXPECT_EQ(player.EdgeColour(button),
              button == focused ? player::look::kFocusColour : player::look::kButtonColour)
        << "button " << static_cast<int>(button) << ", focus on " << static_cast<int>(focused);
  }
}

// Tab and Shift+Tab go round the boxes and the buttons, and the button that has the keyboard
// shows it with its frame.
inline void TabShowsWhereTheKeyboardIs(PlayerDriver& player) {
  struct Stop {
    PlayerKey key;
    PlayerPart focused;
  };
  const std::vector<Stop> stops = {
      {PlayerKey::kTab, PlayerPart::kHelpButton},
      {PlayerKey::kTab, PlayerPart::kShowSolutionButton},
      {PlayerKey::kTab, PlayerPart::kReadingHelpButton},
      {PlayerKey::kTab, PlayerPart::kNextButton},
      {PlayerKey::kTab, PlayerPart::kListButton},
      {PlayerKey::kTab, PlayerPart::kBoxes},
      {PlayerKey::kShiftTab, PlayerPart::kListButton},
      {PlayerKey::kShiftTab, PlayerPart::kNextButton},
      {PlayerKey::kShiftTab, PlayerPart::kReadingHelpButton},
      {PlayerKey::kShiftTab, PlayerPart::kShowSolutionButton},
  };
  player.Open(SampleTwelve());
  ASSERT_TRUE(player.Focused(PlayerPart::kBoxes));
  ExpectFrameOnlyOn(player, PlayerPart::kBoxes);
  for (const Stop& stop : stops) {
    player.Press(stop.key);
    ASSERT_TRUE(player.Focused(stop.focused)) << static_cast<int>(stop.focused);
    ExpectFrameOnlyOn(player, stop.focused);
  }
}

// A letter typed on any button goes into the boxes and takes the keyboard back there; Enter
// then checks the answer instead of pressing the button.
inline void LettersTypedOnAButtonGoToTheBoxes(PlayerDriver& player) {
  struct Way {
    std::vector<PlayerKey> keys;
    PlayerPart button;
  };
  const std::vector<Way> ways = {
      {{PlayerKey::kTab}, PlayerPart::kHelpButton},
      {{PlayerKey::kTab, PlayerKey::kTab}, PlayerPart::kShowSolutionButton},
      {{PlayerKey::kTab, PlayerKey::kTab, PlayerKey::kTab}, PlayerPart::kReadingHelpButton},
      {{PlayerKey::kShiftTab}, PlayerPart::kListButton},
      {{PlayerKey::kShiftTab, PlayerKey::kShiftTab}, PlayerPart::kNextButton},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(testing::Message()
                 << way.keys.size() << " keys to button " << static_cast<int>(way.button));
    player.Open(SampleTwelve());
    player.Type("qu");
    for (const PlayerKey key : way.keys) player.Press(key);
    ASSERT_TRUE(player.Focused(way.button));
    player.Type("alcuno");
    EXPECT_TRUE(player.Focused(PlayerPart::kBoxes));
    EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QUALCUNO _____");
    ExpectFrameOnlyOn(player, PlayerPart::kBoxes);
    player.Type(" trema");
    player.Press(PlayerKey::kEnter);
    // Unaided: Enter checked, it gave no letter.
    EXPECT_EQ(player.Read(PlayerPart::kResult), "RISOLTO");
    EXPECT_TRUE(player.Shown(PlayerPart::kSolution));
    EXPECT_FALSE(player.Shown(PlayerPart::kReadingHelp));
  }
}

// A button the user went to with Tab is pressed by Enter and by Space, as buttons are; a click
// on a button leaves the keyboard in the boxes, where Enter checks.
inline void EnterPressesOnlyAButtonChosenOnPurpose(PlayerDriver& player) {
  player.Open(SampleTwelve());
  player.Press(PlayerKey::kTab);
  ASSERT_TRUE(player.Focused(PlayerPart::kHelpButton));
  player.Press(PlayerKey::kEnter);
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "Q_______ _____");
  player.Press(PlayerKey::kSpace);
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QU______ _____");
  EXPECT_TRUE(player.Focused(PlayerPart::kHelpButton));
  EXPECT_EQ(player.Read(PlayerPart::kResult), "");

  // A letter takes the keyboard back to the boxes; a click on AIUTO then leaves it there.
  player.Type("a");
  ASSERT_TRUE(player.Focused(PlayerPart::kBoxes));
  player.Click(PlayerPart::kHelpButton);
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QUAL____ _____");
  ASSERT_TRUE(player.Focused(PlayerPart::kBoxes));
  player.Press(PlayerKey::kEnter);
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QUAL____ _____");
  EXPECT_EQ(player.Read(PlayerPart::kResult), "Mancano 9 lettere.");

  // The help that gives the last letter leaves with its button; the keyboard goes back to the
  // boxes rather than on to the next button, so Enter presses nothing else.
  player.Type("cuno trem");
  player.Press(PlayerKey::kTab);
  ASSERT_TRUE(player.Focused(PlayerPart::kHelpButton));
  player.Press(PlayerKey::kEnter);
  EXPECT_EQ(player.Read(PlayerPart::kResult), "RISOLTO con 4 aiuti");
  EXPECT_FALSE(player.Shown(PlayerPart::kHelpButton));
  EXPECT_TRUE(player.Focused(PlayerPart::kBoxes));
  player.Press(PlayerKey::kEnter);
  EXPECT_FALSE(player.Shown(PlayerPart::kReadingHelp));
  EXPECT_EQ(player.Read(PlayerPart::kResult), "RISOLTO con 4 aiuti");
}

// The result says how many letters the helps gave, by key or by button, and assistive tools
// read it so; a solution shown in full says so whatever was given before.
inline void TheResultOwnsTheHelps(PlayerDriver& player) {
  struct Case {
    const char* name;
    std::vector<PlayerKey> keys_before;
    int clicks;  // on AIUTO, after the keys
    std::string typed;
    PlayerKey last;
    std::string result;
  };
  const std::vector<Case> cases = {
      {"unaided", {}, 0, "qualcuno trema", PlayerKey::kEnter, "RISOLTO"},
      {"one by F1", {PlayerKey::kF1}, 0, "ualcuno trema", PlayerKey::kEnter, "RISOLTO con 1 aiuto"},
      {"F1 and a click",
       {PlayerKey::kF1},
       1,
       "alcuno trema",
       PlayerKey::kEnter,
       "RISOLTO con 2 aiuti"},
      {"shown after a help",
       {PlayerKey::kF1, PlayerKey::kF2},
       0,
       "",
       PlayerKey::kF2,
       "Ecco la soluzione."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player.Open(SampleTwelve());
    for (const PlayerKey key : c.keys_before) player.Press(key);
    for (int i = 0; i < c.clicks; ++i) player.Click(PlayerPart::kHelpButton);
    player.Type(c.typed);
    player.Press(c.last);
    EXPECT_EQ(player.Read(PlayerPart::kResult), c.result);
    EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QUALCUNO TREMA");
    EXPECT_TRUE(player.Shown(PlayerPart::kSolution));
  }
}

// The scenarios as one test suite; each front end instantiates it with its driver.
template <typename Driver>
class GameScenarios : public testing::Test {
 protected:
  Driver player_;
};
TYPED_TEST_SUITE_P(GameScenarios);

TYPED_TEST_P(GameScenarios, TabShowsWhereTheKeyboardIs) {
  testing_support::TabShowsWhereTheKeyboardIs(this->player_);
}

TYPED_TEST_P(GameScenarios, LettersTypedOnAButtonGoToTheBoxes) {
  testing_support::LettersTypedOnAButtonGoToTheBoxes(this->player_);
}

TYPED_TEST_P(GameScenarios, EnterPressesOnlyAButtonChosenOnPurpose) {
  testing_support::EnterPressesOnlyAButtonChosenOnPurpose(this->player_);
}

TYPED_TEST_P(GameScenarios, TheResultOwnsTheHelps) {
  testing_support::TheResultOwnsTheHelps(this->player_);
}

REGISTER_TYPED_TEST_SUITE_P(GameScenarios, TabShowsWhereTheKeyboardIs,
                            LettersTypedOnAButtonGoToTheBoxes,
                            EnterPressesOnlyAButtonChosenOnPurpose, TheResultOwnsTheHelps);

}  // namespace testing_support
