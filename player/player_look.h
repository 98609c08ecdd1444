#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "player/rebus_game.h"
#include "rebus/conventions.h"
#include "rebus/grade.h"

// How the player's window looks and what it says, in pixels and 0xRRGGBB colours, for every
// front end alike.
namespace player::look {

inline constexpr char kWindowTitle[] = "Vozzalino - rebus";
// The rebus's number once the player knows it: "REBUS 0012" in the top left corner, in the
// grade's size and the tally's colour, and in the title after the program's name.
inline constexpr char kTitleLead[] = "Vozzalino - ";
inline std::string NumberCaption(int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return "REBUS " + digits;
}
inline std::string WindowTitle(int number) { return kTitleLead + NumberCaption(number); }
inline constexpr char kHelpCaption[] = "AIUTO";
inline constexpr char kShowSolutionCaption[] = "MOSTRA SOLUZIONE";
// What assistive technology says for the buttons and the boxes.
inline constexpr char kHelpName[] = "Aiuto";
inline constexpr char kHelpDescription[] = "Mostra una lettera";
inline constexpr char kShowSolutionName[] = "Mostra soluzione";
inline constexpr char kShowSolutionDescription[] = "Mostra la soluzione del rebus";
inline constexpr char kAnswerDescription[] = "Scrivi la soluzione, Invio per controllare";

// The help that says how a rebus is read: its button, and the panel it opens over the rebus.
inline constexpr const char* kReadingHelpCaption = rebus::kHelpTitle;
inline constexpr char kReadingHelpName[] = "Come si legge";
inline constexpr char kReadingHelpDescription[] = "Mostra come si legge un rebus";
inline constexpr char kReadingHelpTextDescription[] =
    "Le regole per leggere un rebus, ognuna con un esempio. Esc o F3 per chiudere";
// PROSSIMO, in the row of buttons after the help on reading.
inline constexpr char kNextCaption[] = "PROSSIMO";
inline constexpr char kNextName[] = "Prossimo";
inline constexpr char kNextDescription[] = "Apre il prossimo rebus non ancora risolto";
inline constexpr char kCloseCaption[] = "CHIUDI";
inline constexpr char kCloseName[] = "Chiudi";
inline constexpr char kCloseDescription[] = "Torna al rebus";
// In the help's table, the heads of the example's columns; in its plain text, what leads the
// example's reading.
inline constexpr char kExampleHead[] = "ESEMPIO";
inline constexpr char kExampleReadingHead[] = "SI LEGGE";
inline constexpr char kExampleReadingLead[] = "si legge: ";
// Once the rebus is finished, how it reads as its solution, under the solution.
inline constexpr char kReadingDescription[] = "Come si legge il rebus";

// The grade of a readable rebus (GradeCaption), from the start: a word in the top right corner
// of the window, in the top margin above the puzzle, right-aligned to the margin kMarginX
// (PlaceGrade), in the grade's colour, at kGradePixelSize scaled as the chrome. A rebus with no
// grade shows nothing there. Assistive technology hears it named with kGradeName before the
// word (GradeName).
inline constexpr char kGradeName[] = "Difficolt\u00e0";
inline std::string GradeName(const std::string& caption) {
  return std::string(kGradeName) + ": " + caption;
}
inline constexpr int kGradePixelSize = 18;
inline constexpr int kMinGradePixelSize = 10;
inline std::uint32_t GradeColour(rebus::Grade grade) {
  switch (grade) {
    case rebus::Grade::kFacile:
      return 0x6fdc97;
    case rebus::Grade::kMedio:
      return 0xffc857;
    case rebus::Grade::kDifficile:
      return 0xffa08a;
  }
  return 0xb8c9dc;
}

// The boxes are named with their diagram, "Risposta (8 5)", so that the lengths are heard.
inline std::string AnswerName(const rebus::Diagram& diagram) {
  return "Risposta " + rebus::FormatDiagram(diagram);
}

inline constexpr int kWidth = 960;
inline constexpr int kHeight = 600;
inline constexpr int kMinWidth = 320;
inline constexpr int kMinHeight = 200;

inline constexpr std::uint32_t kBackground = 0x162d4a;
inline constexpr std::uint32_t kPuzzleColour = 0xfbf6e9;
inline constexpr std::uint32_t kSolutionColour = 0xffc857;
inline constexpr std::uint32_t kMessageColour = 0xb8c9dc;
inline constexpr std::uint32_t kSolvedColour = 0x6fdc97;
inline constexpr std::uint32_t kWrongColour = 0xffa08a;
inline constexpr std::uint32_t kButtonColour = 0xffc857;
inline constexpr std::uint32_t kButtonHoverColour = 0xffd77f;
inline constexpr std::uint32_t kButtonPressedColour = 0xe8b13f;
inline constexpr std::uint32_t kButtonTextColour = 0x162d4a;
inline constexpr std::uint32_t kFocusColour = 0xfbf6e9;
inline constexpr std::uint32_t kKeyColour = 0xfbf6e9;
inline constexpr std::uint32_t kKeyBorderColour = 0xb8c9dc;
// The help on reading: its title, each rule's name, its text, its example and the example's
// reading; and the rebus's own reading once finished.
inline constexpr std::uint32_t kHelpTitleColour = 0xffc857;
inline constexpr std::uint32_t kRuleNameColour = 0xffc857;
inline constexpr std::uint32_t kRuleColour = 0xfbf6e9;
inline constexpr std::uint32_t kExampleColour = 0xfbf6e9;
inline constexpr std::uint32_t kExampleReadingColour = 0x6fdc97;
inline constexpr std::uint32_t kReadingColour = 0xb8c9dc;
// The tally of the user's progress and the status of its record, under the helps.
inline constexpr std::uint32_t kProgressColour = 0xb8c9dc;

// The answer boxes.
inline constexpr std::uint32_t kBoxFill = 0xfbf6e9;
inline constexpr std::uint32_t kLetterColour = 0x162d4a;
inline constexpr std::uint32_t kGivenColour = 0x9a5b00;
inline constexpr std::uint32_t kCursorColour = 0xffc857;
inline constexpr std::uint32_t kSolvedFill = 0x3db36b;
inline constexpr std::uint32_t kSolvedLetter = 0xffffff;
inline constexpr std::uint32_t kMarkColour = 0xfbf6e9;
inline constexpr int kMaxBoxSize = 72;
// What a box of this size draws: its letter, its rounded corners, the frame of the box under the
// cursor, and the line under a given letter, which is told by more than its colour.
inline int BoxLetterPixelSize(int box_size) { return std::max(8, box_size * 6 / 10); }
inline int BoxRadius(int box_size) { return std::max(2, box_size / 8); }
inline int CursorPenWidth(int box_size) { return std::max(3, box_size / 12); }
inline int GivenLineInset(int box_size) { return box_size / 4; }
inline int GivenLineRise(int box_size) { return box_size / 8; }
inline constexpr int kGivenLineWidth = 2;

// The colour the result sentence is written in.
inline std::uint32_t ResultColour(GameState state) {
  switch (state) {
    case GameState::kSolved:
      return kSolvedColour;
    case GameState::kShown:
      return kSolutionColour;
    default:
      return kWrongColour;
  }
}

// Faces in order of preference, for every text the player draws; the texts are bold. A front end
// ends the list with its toolkit's own sans-serif face.
inline constexpr const char* kFontFaces[] = {"Liberation Sans", "DejaVu Sans", "Arial"};

// The column: puzzle, boxes, result, solution, helps, with these margins and gaps; puzzle,
// boxes and solution share the height left by the others in these proportions.
inline constexpr int kMarginX = 40;
inline constexpr int kMarginY = 32;
inline constexpr int kSpacing = 20;
inline constexpr int kPuzzleStretch = 3;
inline constexpr int kBoxesStretch = 2;
inline constexpr int kSolutionStretch = 1;

// The helps: each button with its key cap beside it, the pairs apart by kHelpSpacing.
inline constexpr int kButtonPixelSize = 22;
inline constexpr int kButtonPaddingX = 24;
inline constexpr int kButtonPaddingY = 14;
inline constexpr int kButtonRadius = 10;
inline constexpr int kFocusBorder = 3;
inline constexpr int kKeyPixelSize = 18;
inline constexpr int kKeyPaddingX = 8;
inline constexpr int kKeyPaddingY = 4;
inline constexpr int kKeyRadius = 6;
inline constexpr int kKeyBorder = 2;
inline constexpr int kKeyGap = 6;
inline constexpr int kHelpSpacing = 24;
// Between the two rows the helps take in a window too narrow for one.
inline constexpr int kHelpRowGap = 10;
// How small the helps may get in a small window.
inline constexpr int kMinButtonPixelSize = 10;
inline constexpr int kMinButtonPaddingX = 4;
inline constexpr int kMinButtonPaddingY = 3;
inline constexpr int kMinButtonRadius = 3;
inline constexpr int kMinKeyPixelSize = 10;
inline constexpr int kMinKeyPaddingX = 2;
inline constexpr int kMinKeyPaddingY = 1;
inline constexpr int kMinKeyRadius = 3;
inline constexpr int kMinHelpRowGap = 2;
inline constexpr int kMinHelpCellPadding = 3;
// The result sentence.
inline constexpr int kResultPixelSize = 28;
inline constexpr int kMinResultPixelSize = 11;
// The tally and the record's status, smaller than anything of the game.
inline constexpr int kProgressPixelSize = 16;
// The rebus's reading under its solution, and the help on reading: its title, its text and
// its examples, which are drawn larger, as in a rebus.
inline constexpr int kReadingPixelSize = 20;
inline constexpr int kHelpTitlePixelSize = 30;
inline constexpr int kHelpTextPixelSize = 17;
inline constexpr int kHelpExamplePixelSize = 22;
inline constexpr int kMinHelpTextPixelSize = 11;
// Around each cell of the help's table, where the front end draws one.
inline constexpr int kHelpCellPadding = 8;

// Buttons, key caps, margins and the result are sized for a kWidth by kHeight window and scale
// with it, so that a small window still leaves room for the rebus.
inline double ChromeScale(int width, int height) {
  return std::clamp(
      std::min(width / static_cast<double>(kWidth), height / static_cast<double>(kHeight)), 0.3,
      1.6);
}

// A chrome size in pixels at a scale, never below a readable minimum.
inline int ChromePixels(int pixels, double scale, int minimum = 0) {
  return std::max(minimum, static_cast<int>(pixels * scale));
}

// The chrome is sized again, its fonts and styles made anew, only when the window's scale moves
// by a step: a twentieth of the size it is designed for.
inline int ChromeStep(double scale) { return static_cast<int>(scale * 20); }

// Texts are fitted into this share of their area; a single short line would otherwise swell
// to the full height of it.
inline constexpr double kFillShare = 0.94;
inline constexpr double kMaxHeightShare = 0.45;
// The smallest readable size: a rebus's lines are broken only where they do not fit whole even
// at it, and a sentence's words likewise.
inline constexpr int kMinPixelSize = 10;
// Only for text that cannot fit otherwise, such as a word of thousands of letters: small print
// beats print cut off.
inline constexpr int kLastResortPixelSize = 5;
// Ends each part of a rebus line that had to be broken, so the next row is not read as a line
// of its own. Every face the player draws with has it, which is not so of the arrows.
inline constexpr char kContinuationMark[] = "\u2026";
// A message is read as a message, not as a rebus: it shrinks to fit but never grows past this.
inline constexpr int kMessagePixelSize = 28;

}  // namespace player::look
