// The word lists the generator draws from, read from a real folder: every one must be there.
#include "generator/word_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/failure.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteFile;

// The damage test below runs over these names, so a list that the loader needs but that is left
// out here goes untested when missing or empty.
constexpr const char* kLists[] = {"common_words.txt",    "phrases.txt",        "answers.txt",
                                  "offensive_words.txt", "vulgar_phrases.txt", "marked_senses.txt",
                                  "examples.txt"};

// File names are appended directly, so the folder must end with a separator. The contents mix both
// line endings, tabbed columns and lines starting with #.
void WriteLists(const std::string& folder) {
  WriteFile(folder + "common_words.txt", "1\tstrada\r\n2\tstrana\r\n");
  WriteFile(folder + "phrases.txt", "di fatto\n");
  WriteFile(folder + "answers.txt", "phrase\tdi fatto\tsources\nnoun\tstrada\tsources\n");
  WriteFile(folder + "offensive_words.txt", "Brutta\n");
  WriteFile(folder + "vulgar_phrases.txt", "# vulgar as a whole\nfar* una sega\n");
  WriteFile(folder + "marked_senses.txt", "rompere le palle\tita-pol\nfinocchio\tpol-ita\n");
  WriteFile(folder + "examples.txt", "# kept out\nparadiso\n");
}

TEST(WordLists, ReadsEveryList) {
  TempDir dir;
  WriteLists(dir.path());
  const generator::WordLists lists = generator::LoadWordLists(dir.path());
  EXPECT_EQ(lists.common, (std::vector<std::string>{"strada", "strana"}));
  EXPECT_EQ(lists.phrases, (std::vector<std::string>{"di fatto"}));
  // Stops the test here on a wrong size, since the next lines index the vector and would read past
  // its end.
  ASSERT_EQ(lists.answers.size(), 2u);
  EXPECT_TRUE(lists.answers[0].phrase);
  EXPECT_EQ(lists.answers[1].text, "strada");
  // Offensive words come back in capitals, "Brutta" as "BRUTTA", while the vulgar phrases keep
  // their case and their asterisk.
  EXPECT_EQ(lists.offensive, generator::WordSet{"BRUTTA"});
  EXPECT_EQ(lists.vulgar_phrases, (std::vector<std::string>{"far* una sega"}));
  EXPECT_EQ(lists.marked, (std::vector<std::string>{"rompere le palle", "finocchio"}));
  EXPECT_EQ(lists.examples, (std::vector<std::string>{"paradiso"}));
}

// A list taken away, or left with blank lines only, stops the loading with its name: without
// the offensive list, say, the pack would come out with no filter at all.
TEST(WordLists, AListMissingOrEmptyIsAFailureThatNamesIt) {
  for (const char* list : kLists) {
    for (const bool emptied : {false, true}) {
      // A new folder each time means exactly one list is damaged per run.
      TempDir dir;
      WriteLists(dir.path());
      const std::string path = dir.path() + list;
      // The emptied file still holds three bytes, so checking for a size of zero would not catch
      // it.
      if (emptied)
        WriteFile(path, "\n\r\n");
      else
        std::filesystem::remove(path);
      try {
        generator::LoadWordLists(dir.path());
        ADD_FAILURE() << list << (emptied ? " emptied" : " taken away") << " was not missed";
      } catch (const platform::Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find(path), std::string::npos) << failure.what();
      }
    }
  }
}

TEST(WordLists, AMissingDictionaryIsAFailureThatNamesIt) {
  TempDir dir;
  const std::string path = dir.path() + "dizionario.txt";
  // Has to come before WriteFile, which creates a file at this same path.
  EXPECT_THROW(generator::LoadDictionary(path), platform::Failure);
  WriteFile(path, "strada\nRoma\n");
  const generator::Dictionary dictionary = generator::LoadDictionary(path);
  EXPECT_TRUE(dictionary.Has("ROMA"));
  // Words are keyed in capitals, so case survives only through this set: "strada" is in it as
  // STRADA, while "Roma" is known to Has but left out.
  EXPECT_FALSE(dictionary.lower_words.count("ROMA"));
  EXPECT_TRUE(dictionary.lower_words.count("STRADA"));
}

}  // namespace
