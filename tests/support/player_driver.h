#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "player/progress_store.h"
#include "player/session.h"
#include "player/work_file.h"
#include "rebus/rebus_file.h"

// What the scenarios shared by both players need of a player window: a small driver over the
// real window of each front end, which presses, types, clicks and reads as a user or an
// assistive tool would.
namespace testing_support {

// The parts of the player's window that the scenarios look at.
enum class PlayerPart {
  kBoxes,
  kHelpButton,  // AIUTO
  kShowSolutionButton,
  kReadingHelpButton,
  kReadingHelp,  // the help's text, which takes the keyboard
  kReadingHelpClose,
  kResult,  // the sentence under the boxes
  kSolution,
  kReading,  // the rebus's reading, under its solution
  kPuzzle,
  kHelpKey,  // the key cap beside AIUTO
  kShowSolutionKey,
  kGrade,       // FACILE, MEDIO or DIFFICILE, for a rebus the player can read
  kProgress,    // the tally, and the status of the progress record
  kNumber,      // "REBUS 0012", once the player knows which file of the data folder it shows
  kNextButton,  // PROSSIMO
  kNextKey,
  kListButton,  // I MIEI REBUS
  kListKey,
  kList,        // the panel's list of rebuses, which takes the keyboard while the panel is open
  kListTitle,   // I MIEI REBUS over the list
  kListCounts,  // solved of all for each grade, under the list
  kListClose,   // CHIUDI on the panel
};

enum class PlayerKey {
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kEscape,
  kEnter,
  kKeypadEnter,
  kSpace,
  kTab,
  kShiftTab,
  kBackspace,
  kLeft,
  kRight,
  kUp,
  kDown,
  kCtrlLeft,
  kCtrlRight,
  kHome,
  kEnd,
  kCtrlF,
  kCtrlQ,
  kAltF4,
  // Letters pressed alone, as keys rather than typed characters.
  kLetterQ,
  kLetterF,
};

// What a player window shows of its puzzle.
struct ShownPuzzle {
  // The rows as drawn, top to bottom, in UTF-8, continuation marks included.
  std::vector<std::string> rows;
  int pixel_size = 0;
  bool bold = false;
  // How much room the rows take, and the area they are drawn in.
  int rows_width = 0;
  int rows_height = 0;
  int area_width = 0;
  int area_height = 0;
};

// A cell of the help's table as drawn: its text, lines apart by "\n" where it has lines of its
// own, its colour as 0xRRGGBB, its weight, and the room its text has across the table.
struct ShownCell {
  std::string text;
  std::uint32_t colour = 0;
  bool bold = false;
  int left = 0;
  int right = 0;
};

// A rectangle on the screen, right and bottom just outside it.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const ScreenRect&) const = default;
};

// One front end's real player window, driven as a user drives it.
class PlayerDriver {
 public:
  virtual ~PlayerDriver() = default;
  // Shows a new window on the work file, in place of any shown before, ready for keys; its
  // progress record starts empty, in a folder of its own.
  virtual void Open(const rebus::RebusFile& work_file) = 0;
  // The same, with the user's progress kept in data_folder (ending in the path separator), as
  // the player keeps it in the user's data folder.
  virtual void OpenKeeping(const rebus::RebusFile& work_file, const std::string& data_folder) = 0;
  // The same, as the launcher leaves the player: on the work file in install_dir (ending in the
  // path separator), beside the data folder it was copied from.
  virtual void OpenInstalled(const std::string& install_dir, const std::string& data_folder) = 0;
  // Whether the window is still looking for its rebus's number, and the window left idle until
  // it is done.
  virtual bool SearchingNumber() = 0;
  virtual void FinishNumberSearch() = 0;
  // I MIEI REBUS: whether the open panel is still reading the data folder, and the window left
  // idle until it is done.
  virtual bool ReadingList() = 0;
  virtual void FinishListReading() = 0;
  // The data folder's reading, when the panel first opens, waits until FinishListReading.
  virtual void HoldListReading() = 0;
  // The panel's rows as drawn, each as assistive tools read it (player::RowText: its cells
  // apart by look::kListCellJoin), from the top; and the chosen one's index, -1 when none.
  virtual std::vector<std::string> ListRows() = 0;
  virtual int ChosenRow() = 0;
  // A double click in the middle of a row of the panel, counted from 0, scrolled into view first.
  virtual void DoubleClickRow(int row) = 0;
  // Makes the window the active one, with the keyboard where it last was in it.
  virtual void Activate() = 0;
  // A key pressed and released where the keyboard is.
  virtual void Press(PlayerKey key) = 0;
  // Characters typed where the keyboard is; a control character as Ctrl with its letter types
  // it.
  virtual void Type(const std::string& text) = 0;
  virtual void Click(PlayerPart part) = 0;
  // A click in the middle of one of the answer's boxes, counted from 0 without the blanks.
  virtual void ClickBox(int box) = 0;
  virtual bool Shown(PlayerPart part) = 0;
  virtual bool Focused(PlayerPart part) = 0;
  // What assistive tools read of the part, in UTF-8, lines apart by "\n": for the help, the
  // name it is read by and then its text.
  virtual std::string Read(PlayerPart part) = 0;
  // The name assistive tools give the part.
  virtual std::string Name(PlayerPart part) = 0;
  // All that assistive tools can read in the window, shown or hidden, as one text.
  virtual std::string ReadEverything() = 0;
  // The colour the part is drawn in just inside its left edge, halfway down, as 0xRRGGBB.
  virtual std::uint32_t EdgeColour(PlayerPart part) = 0;
  // The colour a box is filled with beside its letter, as 0xRRGGBB.
  virtual std::uint32_t BoxColour(int box) = 0;
  // The colour a box's letter is drawn in, as 0xRRGGBB: InkOf the box's middle, clear of its
  // rounded corners.
  virtual std::uint32_t BoxInk(int box) = 0;
  // The colour most of what the part draws is in, its background aside, as 0xRRGGBB: a text's
  // colour, whatever its edges are smoothed with.
  virtual std::uint32_t InkColour(PlayerPart part) = 0;
  // Where the part is in the window's client area.
  virtual ScreenRect Bounds(PlayerPart part) = 0;
  // Whether the window is still open, and whether it covers the screen.
  virtual bool WindowOpen() = 0;
  virtual bool FullScreen() = 0;
  virtual bool Maximised() = 0;
  // As the title bar's button does.
  virtual void Maximise() = 0;
  // The window's client area made width by height, as a drag of its border would.
  virtual void Resize(int width, int height) = 0;
  virtual std::string Title() = 0;
  // The window with its frame, and the screen it is on.
  virtual ScreenRect Frame() = 0;
  virtual ScreenRect Monitor() = 0;
  virtual ShownPuzzle Puzzle() = 0;
  // The help's table as drawn, row by row from the top, each row's cells from the left.
  virtual std::vector<std::vector<ShownCell>> ReadingHelpRows() = 0;
  // Whether a text caret is drawn in the part, which has the keyboard.
  virtual bool ShowsCaret(PlayerPart part) = 0;
  // Whether the part is told to show its text as written: neither as markup nor with its
  // ampersands taken for the underlined letters of shortcuts.
  virtual bool TakesTextAsWritten(PlayerPart part) = 0;
};

// The second most common of the pixels of a part as drawn, the most common being its
// background; 0 when it draws a single colour.
inline std::uint32_t InkOf(const std::vector<std::uint32_t>& pixels) {
  std::map<std::uint32_t, int> counts;
  for (const std::uint32_t pixel : pixels) ++counts[pixel & 0xffffff];
  std::vector<std::pair<int, std::uint32_t>> ranked;
  for (const auto& [colour, count] : counts) ranked.emplace_back(count, colour);
  std::sort(ranked.rbegin(), ranked.rend());
  return ranked.size() < 2 ? 0 : ranked[1].second;
}

// Screen readers may hear a caption in capitals or not.
inline std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// A session as the player starts one: on the work file of install_dir, beside its data folder,
// with the record in data_folder.
inline player::Session InstalledSession(const std::string& install_dir,
                                        const std::string& data_folder) {
  return player::Session(player::ReadWorkFile(install_dir + player::kWorkFileName),
                         player::ProgressStore(data_folder), install_dir);
}

inline rebus::RebusFile MakeRebus(const std::string& puzzle, const std::string& solution) {
  rebus::RebusFile work_file;
  work_file.rebus = rebus::ParseRebus(puzzle + "\n---\n" + solution);
  return work_file;
}

// Rebus 0012, with its diagram line.
inline rebus::RebusFile SampleTwelve() {
  return MakeRebus("QUALC 1   3 MA\n\n(8 5)", "QUALCUNO TREMA");
}

}  // namespace testing_support
