#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/boxes_snapshot.h"
#include "rebus/diagram.h"
#include "rebus/rebus_text.h"

namespace player {

// Keys for the helps: typing uses letters, the blank and the editing keys, never these.
inline constexpr char kHelpKeyName[] = "F1";
inline constexpr char kShowKeyName[] = "F2";
// Opens, and closes again, the help that says how a rebus is read; Escape closes it too.
inline constexpr char kReadingHelpKeyName[] = "F3";
// PROSSIMO: the next rebus not yet done, in the same window.
inline constexpr char kNextKeyName[] = "F4";
// I MIEI REBUS: the list of every rebus of the data folder, over the rebus, and closed again.
inline constexpr char kListKeyName[] = "F5";
inline constexpr char kCloseKeyName[] = "Esc";

struct Box {
  char32_t letter = 0;  // 0 while empty; shown as typed, in upper case
  bool given = false;   // filled by a help, not by the player
};

// What the boxes make of a typed character, whether or not the game still takes input.
enum class TypedChar {
  kRefused,  // anything but a letter and the blank: control characters, digits, apostrophes
  kBlank,    // may move the cursor, never changes a letter
  kLetter,   // fills a box
};

enum class GameState {
  kPlaying,     // nothing to say
  kIncomplete,  // checked with boxes still empty
  kWrong,       // checked, full, not right
  kSolved,      // the boxes hold the solution
  kShown,       // the solution was shown in full
};

// One round of guessing the solution of a rebus, box by box. Boxes are numbered across the
// whole diagram; the words of the diagram split that numbering.
class RebusGame {
 public:
  // The diagram must have one box per letter of the solution.
  RebusGame(rebus::Diagram diagram, std::string_view solution);

  const rebus::Diagram& diagram() const { return diagram_; }
  const std::vector<Box>& boxes() const { return boxes_; }
  int cursor() const { return cursor_; }
  GameState state() const { return state_; }
  // Solved or shown: the boxes take no more input.
  bool finished() const { return state_ == GameState::kSolved || state_ == GameState::kShown; }
  // The word a box belongs to.
  int WordOf(int box) const;

  // A letter fills the box under the cursor (or the next one not given) and moves on: to the
  // next empty box when it filled an empty one, else to the next box not given; a blank
  // goes to the next word, unless the letter before it has just filled a word; anything else,
  // apostrophes included, is refused and changes nothing.
  TypedChar Type(char32_t c);
  // Empties the box under the cursor, or when it is empty the one before it.
  void Backspace();
  // Moves the cursor to a box, clamped to the diagram.
  void MoveTo(int box);
  void MoveBy(int boxes) { MoveTo(cursor_ + boxes); }
  // Moves to the first box of the next word or, going back, of this word or the one before.
  void JumpWord(bool forward);

  // Judges the boxes and returns the new state.
  GameState Check();
  // Fills the first box that is still wrong with its letter, as given; false when none is.
  bool RevealOne();
  // Fills every box with the solution.
  void RevealAll();
  // How many letters RevealOne() has given; the solution shown in full is not counted.
  int GivenLetters() const { return given_letters_; }

  // The boxes as the progress record keeps them: every letter, given ones included.
  BoxesSnapshot Snapshot() const;
  // Brings back the boxes of an earlier round: the boxes a help filled hold the solution's
  // letter again and count as helps, the other letters go back where they were, and the
  // cursor goes to the first empty box, the game playing. A snapshot that does not fit
  // (another number of boxes, a help outside them, a character that is not a letter) changes
  // nothing and returns false.
  bool Restore(const BoxesSnapshot& kept);
  // A rebus solved in an earlier round: every box holds the solution, the boxes a help filled
  // marked so again (those outside the boxes ignored), and the game is solved with the helps
  // it took then.
  void RestoreSolved(const std::vector<int>& given, int aids);

  // The boxes as one line of text, "_" for an empty box and the diagram's blanks, apostrophes
  // and hyphens between them: what screen readers read.
  std::string Text() const;
  // Where a box stands in Text().
  int TextOffset(int box) const;
  // The Italian sentence for the state: "RISOLTO", with the helps it took ("RISOLTO con 2
  // aiuti"), what is wrong, or nothing.
  std::string Message() const;

 private:
  bool IsRight(int box) const;
  int NextOpenBox(int from) const;
  // The first empty box not given from a box on, or the first not given when none is empty.
  int NextEmptyBox(int from) const;
  void Edited();

  rebus::Diagram diagram_;
  std::vector<char32_t> solution_;
  std::vector<Box> boxes_;
  std::vector<int> word_starts_;
  int cursor_ = 0;
  // The last letter typed filled a word and the cursor went on into the next one.
  bool crossed_word_ = false;
  GameState state_ = GameState::kPlaying;
  int given_letters_ = 0;
};

// A letter typed while one of the window's buttons has the keyboard is meant for the answer:
// it goes into the boxes, and the keyboard goes back there with it.
bool GoesToTheBoxes(char32_t typed);

// What the player shows for a rebus: the puzzle text, and the game when the rebus has a
// solution with letters (at most kMaxBoxes of them). The boxes follow the file's diagram line,
// taken off the puzzle, unless its boxes do not add up to the solution's letters: then they follow
// the solution's words.
struct Play {
  std::string puzzle;
  std::optional<RebusGame> game;
};

Play PreparePlay(const rebus::RebusText& rebus);

}  // namespace player
