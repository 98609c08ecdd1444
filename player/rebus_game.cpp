/*
 * Runs one round of guessing a rebus: letters go into numbered boxes, a cursor moves over them,
 * and checks or helps decide how the round stands. The diagram gives the boxes and the word
 * starts, and the solution is kept as one letter per box, so one index serves both. Each edit puts
 * the state back to playing, and a solved or shown round takes no more edits. Snapshots carry the
 * boxes to a later round, and the preparing function at the end decides whether a rebus gets a
 * game at all.
 */
#include "player/rebus_game.h"

#include <algorithm>
#include <utility>

#include "rebus/letters.h"
#include "rebus/utf8.h"

namespace player {

RebusGame::RebusGame(rebus::Diagram diagram, std::string_view solution)
    : diagram_(std::move(diagram)) {
  for (const char32_t c : rebus::ToCodePoints(solution)) {
    if (rebus::IsLetter(c)) solution_.push_back(rebus::UpperLetter(c));
  }
  // Words of 3 and 4 boxes give the starts 0 and 3 and a total of 7.
  int box = 0;
  for (const std::string& word : diagram_) {
    word_starts_.push_back(box);
    box += static_cast<int>(std::count(word.begin(), word.end(), rebus::kBoxMark));
  }
  boxes_.resize(static_cast<std::size_t>(box));
  // Keeps the two vectors equally long, since the methods index the solution by box without a
  // check of their own.
  solution_.resize(boxes_.size());
}

int RebusGame::WordOf(int box) const {
  // Finds the first start past the box and steps back one: with starts 0 and 3, box 2 is in word 0
  // and box 3 in word 1.
  const auto after = std::upper_bound(word_starts_.begin(), word_starts_.end(), box);
  return static_cast<int>(after - word_starts_.begin()) - 1;
}

// Both letters are compared through BaseLetter, so two forms with the same base count as equal. An
// empty box is never right.
bool RebusGame::IsRight(int box) const {
  const char32_t letter = boxes_[static_cast<std::size_t>(box)].letter;
  return letter != 0 &&
         rebus::BaseLetter(letter) == rebus::BaseLetter(solution_[static_cast<std::size_t>(box)]);
}

int RebusGame::NextOpenBox(int from) const {
  for (int box = from; box < static_cast<int>(boxes_.size()); ++box) {
    if (!boxes_[static_cast<std::size_t>(box)].given) return box;
  }
  return -1;
}

int RebusGame::NextEmptyBox(int from) const {
  for (int box = from; box < static_cast<int>(boxes_.size()); ++box) {
    const Box& here = boxes_[static_cast<std::size_t>(box)];
    if (!here.given && here.letter == 0) return box;
  }
  // With no gap left from here on, any box not given will do; -1 means that there is none of those
  // either.
  return NextOpenBox(from);
}

// Clears the last verdict and the word crossing, so a caller that wants the crossing remembered
// must set it after this call.
void RebusGame::Edited() {
  state_ = GameState::kPlaying;
  crossed_word_ = false;
}

TypedChar RebusGame::Type(char32_t c) {
  const TypedChar kind = c == U' '            ? TypedChar::kBlank
                         : rebus::IsLetter(c) ? TypedChar::kLetter
                                              : TypedChar::kRefused;
  // The kind is returned even when nothing can change, so the caller still learns what the
  // character was.
  if (kind == TypedChar::kRefused || finished() || boxes_.empty()) return kind;
  if (kind == TypedChar::kBlank) {
    // The blank typed after a word's last letter only confirms the move already made.
    if (!crossed_word_) JumpWord(true);
    // Only one blank is swallowed: a second one jumps to the next word.
    crossed_word_ = false;
    return kind;
  }
  // The cursor may stand on a given box, which is skipped. With only given boxes from there on,
  // the letter is dropped.
  const int box = NextOpenBox(cursor_);
  if (box < 0) return kind;
  Box& typed = boxes_[static_cast<std::size_t>(box)];
  // Filling a gap goes on to the next gap, so that a resumed answer takes only its missing
  // letters; typing over a letter goes on box by box, as when a word is typed again.
  const int next = typed.letter == 0 ? NextEmptyBox(box + 1) : NextOpenBox(box + 1);
  typed.letter = rebus::UpperLetter(c);
  // With nowhere further to go the cursor stays on the box just filled, and the next letter
  // overwrites it.
  cursor_ = next < 0 ? box : next;
  Edited();
  // With starts 0 and 3, a letter in box 2 that moves the cursor to box 3 sets this, and the blank
  // that follows does not skip the word.
  crossed_word_ = WordOf(cursor_) != WordOf(box);
  return kind;
}

void RebusGame::Backspace() {
  if (finished() || boxes_.empty()) return;
  int box = cursor_;
  const Box& here = boxes_[static_cast<std::size_t>(box)];
  // With nothing of the player's to erase here, it steps back past given boxes. If only given
  // boxes lie before, nothing changes, the verdict included.
  if (here.given || here.letter == 0) {
    do {
      --box;
    } while (box >= 0 && boxes_[static_cast<std::size_t>(box)].given);
    if (box < 0) return;
  }
  boxes_[static_cast<std::size_t>(box)].letter = 0;
  cursor_ = box;
  Edited();
}

void RebusGame::MoveTo(int box) {
  crossed_word_ = false;
  // The inner max keeps the upper bound at 0 when there are no boxes, as clamp needs a range that
  // is not reversed.
  cursor_ = std::clamp(box, 0, std::max(0, static_cast<int>(boxes_.size()) - 1));
}

void RebusGame::JumpWord(bool forward) {
  crossed_word_ = false;
  if (boxes_.empty()) return;
  const int word = WordOf(cursor_);
  const auto at = [&](int w) { return word_starts_[static_cast<std::size_t>(w)]; };
  if (forward) {
    if (word + 1 < static_cast<int>(word_starts_.size())) cursor_ = at(word + 1);
  } else {
    // Going back stops first at the start of this word: with starts 0 and 3, box 5 goes to 3, and
    // 3 goes to 0.
    cursor_ = cursor_ > at(word) || word == 0 ? at(word) : at(word - 1);
  }
}

GameState RebusGame::Check() {
  if (finished()) return state_;
  const bool full =
      std::all_of(boxes_.begin(), boxes_.end(), [](const Box& box) { return box.letter != 0; });
  bool right = true;
  for (int box = 0; box < static_cast<int>(boxes_.size()); ++box) right = right && IsRight(box);
  // A gap outranks a mistake: with one box empty and another wrong, the answer is incomplete, not
  // wrong.
  state_ = right ? GameState::kSolved : full ? GameState::kWrong : GameState::kIncomplete;
  return state_;
}

bool RebusGame::RevealOne() {
  if (finished()) return false;
  for (int box = 0; box < static_cast<int>(boxes_.size()); ++box) {
    if (IsRight(box)) continue;
    // Replaces a wrong letter as well as filling a gap.
    boxes_[static_cast<std::size_t>(box)] = {solution_[static_cast<std::size_t>(box)], true};
    ++given_letters_;
    const int next = NextOpenBox(box + 1);
    cursor_ = next < 0 ? box : next;
    // Must come before the check below, which would otherwise have its verdict wiped.
    Edited();
    // The help that gives the last missing letter ends the game as if it had been typed.
    if (std::all_of(boxes_.begin(), boxes_.end(), [](const Box& b) { return b.letter != 0; })) {
      // Other boxes may still hold wrong letters, so this can end in wrong as well as solved.
      Check();
    }
    return true;
  }
  // Right already, only not yet checked.
  Check();
  // No letter was given, yet the round has just become solved, so callers must look at the state
  // too.
  return false;
}

void RebusGame::RevealAll() {
  if (finished()) return;
  for (int box = 0; box < static_cast<int>(boxes_.size()); ++box) {
    // Letters already right stay the player's own, and the count of helps is left alone.
    if (!IsRight(box))
      boxes_[static_cast<std::size_t>(box)] = {solution_[static_cast<std::size_t>(box)], true};
  }
  state_ = GameState::kShown;
}

BoxesSnapshot RebusGame::Snapshot() const {
  BoxesSnapshot kept;
  for (int box = 0; box < static_cast<int>(boxes_.size()); ++box) {
    const Box& here = boxes_[static_cast<std::size_t>(box)];
    // An empty box adds a zero, so the letters are as many as the boxes, which Restore() requires.
    kept.letters += here.letter;
    if (here.given) kept.given.push_back(box);
  }
  return kept;
}

bool RebusGame::Restore(const BoxesSnapshot& kept) {
  if (kept.letters.size() != boxes_.size()) return false;
  // Built aside and moved in only after every check has passed, so a refused snapshot leaves the
  // round untouched.
  std::vector<Box> restored(boxes_.size());
  for (std::size_t box = 0; box < restored.size(); ++box) {
    const char32_t letter = kept.letters[box];
    if (letter != 0 && !rebus::IsLetter(letter)) return false;
    restored[box].letter = letter == 0 ? 0 : rebus::UpperLetter(letter);
  }
  for (const int box : kept.given) {
    if (box < 0 || box >= static_cast<int>(restored.size())) return false;
    // The solution's letter wins over whatever the snapshot held for a given box.
    restored[static_cast<std::size_t>(box)] = {solution_[static_cast<std::size_t>(box)], true};
  }
  boxes_ = std::move(restored);
  // Counted from the boxes, so a box listed twice is one help.
  given_letters_ = static_cast<int>(
      std::count_if(boxes_.begin(), boxes_.end(), [](const Box& box) { return box.given; }));
  const auto empty =
      std::find_if(boxes_.begin(), boxes_.end(), [](const Box& box) { return box.letter == 0; });
  const int open = NextOpenBox(0);
  cursor_ = empty != boxes_.end() ? static_cast<int>(empty - boxes_.begin()) : std::max(open, 0);
  Edited();
  return true;
}

void RebusGame::RestoreSolved(const std::vector<int>& given, int aids) {
  for (std::size_t box = 0; box < boxes_.size(); ++box) boxes_[box] = {solution_[box], false};
  for (const int box : given) {
    if (box >= 0 && box < static_cast<int>(boxes_.size()))
      boxes_[static_cast<std::size_t>(box)].given = true;
  }
  // Taken from the record and not from the marks, so the two may differ; a negative number counts
  // as none.
  given_letters_ = std::max(aids, 0);
  cursor_ = 0;
  crossed_word_ = false;
  state_ = GameState::kSolved;
}

std::string RebusGame::Text() const {
  std::u32string text;
  int box = 0;
  for (std::size_t w = 0; w < diagram_.size(); ++w) {
    if (w > 0) text += U' ';
    for (const char c : diagram_[w]) {
      if (c != rebus::kBoxMark) {
        text += static_cast<char32_t>(c);
        continue;
      }
      // The box number runs on across the words, as in the constructor.
      const char32_t letter = boxes_[static_cast<std::size_t>(box++)].letter;
      text += letter == 0 ? U'_' : letter;
    }
  }
  return rebus::ToUtf8(text);
}

// Must advance exactly as Text() writes: one place per diagram character and one per blank between
// words. With plain words of 3 and 4 boxes, box 3 stands at 4. A box past the last gives the
// text's length.
int RebusGame::TextOffset(int box) const {
  int offset = 0;
  int seen = 0;
  for (std::size_t w = 0; w < diagram_.size(); ++w) {
    if (w > 0) ++offset;
    for (const char c : diagram_[w]) {
      if (c == rebus::kBoxMark && seen++ == box) return offset;
      ++offset;
    }
  }
  return offset;
}

std::string RebusGame::Message() const {
  switch (state_) {
    case GameState::kPlaying:
      return {};
    case GameState::kIncomplete: {
      const auto empty = std::count_if(boxes_.begin(), boxes_.end(),
                                       [](const Box& box) { return box.letter == 0; });
      return empty == 1 ? "Manca una lettera." : "Mancano " + std::to_string(empty) + " lettere.";
    }
    case GameState::kWrong:
      return "Non è giusto: riprova.";
    case GameState::kSolved: {
      // Owned, so that a rebus solved with helps does not read as one solved unaided.
      const int given = GivenLetters();
      if (given == 0) return "RISOLTO";
      return "RISOLTO con " + std::to_string(given) + (given == 1 ? " aiuto" : " aiuti");
    }
    case GameState::kShown:
      return "Ecco la soluzione.";
  }
  return {};
}

// A blank is left out, although Type() takes it as a move.
bool GoesToTheBoxes(char32_t typed) { return rebus::IsLetter(typed); }

Play PreparePlay(const rebus::RebusText& rebus) {
  const int letters = static_cast<int>(rebus::AnswerLetters(rebus.solution).size());
  // Without a game the puzzle is returned whole, its diagram line still in it.
  if (!rebus.has_solution || letters == 0 || letters > rebus::kMaxBoxes) {
    return {rebus.puzzle, std::nullopt};
  }
  rebus::PuzzleDiagram split = rebus::SplitDiagram(rebus.puzzle);
  // A puzzle that is nothing but a diagram keeps it as its text.
  if (split.puzzle.empty()) split.puzzle = rebus.puzzle;
  // For a solution of 7 letters, a diagram line with 6 boxes is passed over and the boxes are
  // derived from the solution, as the game needs one box per letter.
  rebus::Diagram diagram = split.diagram && rebus::CountBoxes(*split.diagram) == letters
                               ? std::move(*split.diagram)
                               : rebus::DeriveDiagram(rebus.solution);
  return {std::move(split.puzzle), RebusGame(std::move(diagram), rebus.solution)};
}

}  // namespace player
