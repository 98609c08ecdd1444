/*
 * Checks the Italian wording about progress: the tally, and the notes for a rebus solved or shown
 * before. The expected texts are spelled out whole, so a changed accent, separator or plural fails
 * here.
 */
#include "player/progress_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProgressTexts, TheTallyNamesAidsAndShownOnlyWhereThereAreAny) {
  // The fields are solved, solved with aids and shown. The aided ones are among the solved: in
  // {12, 3, 2} the 3 are part of the 12.
  const std::pair<player::Tally, std::string> cases[] = {
      {{0, 0, 0}, "RISOLTI 0"},
      {{12, 0, 0}, "RISOLTI 12"},
      {{12, 3, 0}, "RISOLTI 12 (3 CON AIUTI)"},
      {{12, 0, 2}, "RISOLTI 12 · MOSTRATI 2"},
      {{12, 3, 2}, "RISOLTI 12 (3 CON AIUTI) · MOSTRATI 2"},
      {{0, 0, 1}, "RISOLTI 0 · MOSTRATI 1"},
  };
  for (const auto& [tally, text] : cases) EXPECT_EQ(player::TallyText(tally), text);
}

TEST(ProgressTexts, ARebusSolvedBeforeSaysWhenAndWithHowManyAids) {
  const platform::LocalTime day{2026, 12, 16, 21, 30, 5};
  EXPECT_EQ(player::AlreadySolvedText(day, 0), "GIÀ RISOLTO IL 16/12/2026");
  EXPECT_EQ(player::AlreadySolvedText(day, 1), "GIÀ RISOLTO IL 16/12/2026 CON 1 AIUTO");
  EXPECT_EQ(player::AlreadySolvedText(day, 2), "GIÀ RISOLTO IL 16/12/2026 CON 2 AIUTI");
  // Day and month take two digits, and the time of day is left out.
  EXPECT_EQ(player::AlreadySolvedText({2027, 1, 2, 0, 0, 0}, 0), "GIÀ RISOLTO IL 02/01/2027");
}

TEST(ProgressTexts, ARebusShownBeforeSaysWhen) {
  EXPECT_EQ(player::AlreadyShownText({2027, 1, 2, 9, 0, 0}), "SOLUZIONE MOSTRATA IL 02/01/2027");
}

// The word belongs to a rebus solved on screen; the texts shown before it, or for a rebus
// shown, never hold it.
TEST(ProgressTexts, NoTextShownBeforeASolveSaysRisolto) {
  for (const std::string& text :
       {player::TallyText({5, 2, 3}), std::string(player::kDamagedRecordStatus),
        std::string(player::kCannotKeepStatus), std::string(player::kShowQuestion),
        player::AlreadyShownText({2026, 12, 16, 0, 0, 0})}) {
    // The tally passes with "RISOLTI 5", since only the singular word is looked for.
    EXPECT_EQ(text.find("RISOLTO"), std::string::npos) << text;
  }
}

}  // namespace
