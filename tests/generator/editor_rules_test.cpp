// The editor's rules one by one, each a table of cases; the shipped phrase list catches the
// answer that once slipped into the pack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/editor_rules.h"
#include "generator/word_data.h"

namespace {

using Words = std::vector<std::string>;

// Feeds the generator's editing rules small tables of split answers, puzzle groups and phrases,
// and compares what each rule returns. Most cases are self-contained; the shipped word lists are
// loaded only for the vulgar phrase check, and the help's examples come from sets the generator
// supplies. The tests share no state, so their order does not matter. Loops print the offending
// case where several run under one assertion.
TEST(EditorRules, APlainGroupGivesAwayTheContentWordsItHolds) {
  struct Case {
    const char* group;
    Words answer;
    bool gives_away;
  };
  const std::vector<Case> cases = {
      {"LAVITA", {"PER", "LA", "VITA"}, true},  // VITA inside a longer group
      {"STARES", {"STARE", "SOTTO"}, true},       {"ORSOBR", {"ORSO", "BRUNO"}, true},
      {"VITA", {"PER", "LA", "VITA"}, true},       // the word itself
      {"ALLAF", {"TIRO", "ALLA", "FUNE"}, false},  // a link word is no giveaway
      {"PERLA", {"PER", "LA", "VITA"}, false},    {"DELLAV", {"DELLA", "VITA"}, false},
      {"IRO", {"TIRO", "ALLA", "FUNE"}, false},  // part of a word is not the word
      {"SOTTOS", {"DI", "SOTTO"}, true},
  };
  // ContentWordsOf drops link words before GivesAway looks for the rest inside the group. PERLA is
  // made of PER and LA, both link words, and VITA is not in it, so it passes; STARES holds STARE,
  // so it fails.
  for (const auto& c : cases)
    EXPECT_EQ(generator::GivesAway(c.group, generator::ContentWordsOf(c.answer)), c.gives_away)
        << c.group;
}

TEST(EditorRules, AnswersOfTheSameContentWordsShareAKey) {
  struct Case {
    Words one, other;
    bool same;
  };
  // Link words fall out of the key: DI PERSONA and PER PERSONA both come down to PERSONA. FARE is
  // a content word, so FARE CREDITO keeps a key of its own.
  const std::vector<Case> cases = {
      {{"FAVORE"}, {"PER", "FAVORE"}, true},
      {{"PIU", "AVANTI"}, {"PIU", "IN", "AVANTI"}, true},
      {{"DI", "PERSONA"}, {"PER", "PERSONA"}, true},
      {{"CASA", "DOLCE"}, {"DOLCE", "CASA"}, true},  // the same words in another order
      {{"PERSONA"}, {"PERSONALE"}, false},           // a family, capped apart, not one answer
      {{"FARE", "CREDITO"}, {"CREDITO"}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(generator::SameWordsKey(c.one) == generator::SameWordsKey(c.other), c.same)
        << c.one.back() << " / " << c.other.back();
}

TEST(EditorRules, PhrasesMatchWordForWordAStarAnyEnding) {
  const Words phrases = {"far* una sega", "che palle"};
  struct Case {
    Words answer;
    bool holds;
  };
  // A phrase may start at any word of the answer, and case is ignored. Without a star a word must
  // match whole: segatura does not match sega, and fanno does not begin with far.
  const std::vector<Case> cases = {
      {{"farsi", "una", "sega"}, true},
      {{"FARE", "UNA", "SEGA"}, true},
      {{"non", "farsi", "una", "sega"}, true},
      {{"sega", "circolare"}, false},
      {{"farsi", "una", "sega", "mentale"}, true},
      {{"una", "sega"}, false},
      {{"che", "palle", "di", "neve"}, true},
      {{"palle", "di", "neve"}, false},
      {{"fanno", "una", "segatura"}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(generator::HoldsPhrase(c.answer, phrases), c.holds);
}

TEST(EditorRules, TheShippedPhraseListKeepsVulgarAnswersOut) {
  const auto lists = generator::LoadWordLists(VOZZALINI_WORD_LISTS);
  ASSERT_GE(lists.vulgar_phrases.size(), 10u);
  for (const Words& vulgar : {Words{"farsi", "una", "sega"}, Words{"rompere", "le", "palle"},
                              Words{"prendere", "per", "il", "culo"}})
    EXPECT_TRUE(generator::HoldsPhrase(vulgar, lists.vulgar_phrases)) << vulgar[0];
  // Each of these but the last shares a word with a vulgar phrase above, so a list that matched
  // single words would fail here.
  for (const Words& clean :
       {Words{"sega", "circolare"}, Words{"palle", "di", "neve"}, Words{"manico", "di", "scopa"}})
    EXPECT_FALSE(generator::HoldsPhrase(clean, lists.vulgar_phrases)) << clean[0];
}

TEST(EditorRules, ShareKeysAreLongWordsAndTheirFamilies) {
  EXPECT_EQ(generator::ShareKeysOf({"DI", "PERSONA"}, 4), (Words{"PERSONA", "~PERSO"}));
  EXPECT_EQ(generator::ShareKeysOf({"PERSONAGGIO"}, 4), (Words{"PERSONAGGIO", "~PERSO"}));
  // Four letters is just enough to count, but too short for a family key, and the repeated word
  // gives one key.
  EXPECT_EQ(generator::ShareKeysOf({"CASA", "CASA"}, 4), (Words{"CASA"}));
}

TEST(EditorRules, SignsDrawnAreEachSignAndDigitGroupOnce) {
  EXPECT_EQ(generator::SignsDrawn("A \u00d7 TA   \u00d7 10"), (Words{"\u00d7", "10"}));
  // The ordinal mark stays with its digits, so 1ª and a bare 1 are two different signs.
  EXPECT_EQ(generator::SignsDrawn("1\u00aa TO\n2\u00b0 1"), (Words{"1\u00aa", "2\u00b0", "1"}));
  EXPECT_EQ(generator::SignsDrawn("RI/LTATO"), (Words{"/"}));
  EXPECT_TRUE(generator::SignsDrawn("DA S DA").empty());
}

TEST(EditorRules, PuzzleLinesAreTrimmedAndNeverEmpty) {
  EXPECT_EQ(generator::PuzzleLines("  AC 100 \n\nLLA E\n"), (Words{"AC 100", "LLA E"}));
}

TEST(EditorRules, TheHelpsExamplesAreKeptOut) {
  EXPECT_TRUE(generator::HelpExampleLetters().contains("PRIMATO"));
  EXPECT_TRUE(generator::HelpExampleLines().contains("1\u00aa TO"));
}

}  // namespace
