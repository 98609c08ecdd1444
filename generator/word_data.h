#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/failure.h"

// The words the generator draws from and the reader checks against.
namespace generator {

// Hashes string views and strings alike, so that lookups need no copy.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept {
    return std::hash<std::string_view>{}(text);
  }
};
using WordSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

// Every word the reader accepts, folded (upper case, no accents): the full dictionary with its
// proper nouns, and the short function words it leaves out (A, E, È...).
struct Dictionary {
  WordSet words;        // folded, for the reader
  WordSet lower_words;  // folded, from lower-case entries only: no proper nouns
  bool Has(std::string_view folded) const { return words.find(folded) != words.end(); }
};

// The system's Italian word list, one word per line.
inline constexpr char kSystemDictionary[] = "/usr/share/dict/italian";

// A list of words the generator cannot work without is missing or empty. Only the command
// calls the loading, and it says this in Italian like the rest of its output.
inline platform::Failure MissingWordList(const std::string& path) {
  return platform::Failure("manca l'elenco di parole " + path + ", o è vuoto.");
}

// Reads a dictionary; raises MissingWordList when the file is missing or empty.
Dictionary LoadDictionary(const std::string& path);

// The short words every sentence needs, which a word list of their own may lack.
const std::vector<std::string_view>& FunctionWords();

// An answer a rebus may have: a set phrase or a common noun, lower case, blanks between words.
struct Answer {
  bool phrase = false;
  std::string text;
};

// The data the generator picks its solutions from, each list as its file names it.
struct WordLists {
  std::vector<std::string> common;  // lower case, most common first
  std::vector<std::string> phrases;
  std::vector<Answer> answers;  // phrases first, then nouns, each best first
  WordSet offensive;            // folded
  // Phrases vulgar or offensive as a whole though each word is clean, lower case.
  std::vector<std::string> vulgar_phrases;
  // Answers a dictionary marks vulgar, offensive or contemptuous in one of their senses
  // ("rompere le palle", "finocchio"), lower case.
  std::vector<std::string> marked;
  // Answers the documentation's examples are drawn from, kept out of the pack; lower case.
  std::vector<std::string> examples;
};

// The folder holds common_words.txt ("rank<TAB>word"), phrases.txt, answers.txt
// ("kind<TAB>answer<TAB>sources"), offensive_words.txt, vulgar_phrases.txt, marked_senses.txt
// ("answer<TAB>dictionaries") and examples.txt (in vulgar_phrases.txt and examples.txt, lines
// starting with '#' are notes). Each must be there and hold a line: a list missing would quietly
// change the pack (no offensive list, no filter). Raises MissingWordList naming the first that is
// not.
WordLists LoadWordLists(const std::string& folder);

// The lines of a UTF-8 text file, blank ones left out; raises MissingWordList when the file is
// missing or has none, and CannotOpenFile when something there cannot be read.
std::vector<std::string> ReadLines(const std::string& path);

}  // namespace generator
