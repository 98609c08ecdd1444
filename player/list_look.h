#pragma once

#include <cstdint>

#include "player/player_look.h"
#include "player/rebus_list.h"

// I MIEI REBUS, the list of the user's rebuses, for every front end alike: its button, the
// panel it opens over the rebus in place of the help on reading's, and how its rows look.
namespace player::look {

// The button, after PROSSIMO in the second row of buttons and in the order of Tab.
inline constexpr char kListCaption[] = "I MIEI REBUS";
inline constexpr char kListName[] = "I miei rebus";
inline constexpr char kListDescription[] = "Mostra tutti i rebus e il loro stato";
// The panel: its title, the list that takes the keyboard, the counts under it, and CHIUDI
// (kCloseCaption) as on the help on reading.
inline constexpr const char* kListTitle = kListCaption;
inline constexpr char kListRowsName[] = "Elenco dei rebus";
inline constexpr char kListRowsDescription[] =
    "Ogni rebus con la sua difficolt\u00e0 e il suo stato. Invio per aprirlo, Esc o F5 per "
    "chiudere";

// How often the window takes the rows its list's thread has read, while the panel is open.
inline constexpr int kListTakeMilliseconds = 16;

// A row: the number's four digits, the grade's word, the state; read by assistive tools as one
// text, its cells apart by kListCellJoin.
inline constexpr char kListCellJoin[] = " \u00b7 ";
inline constexpr int kListRowPixelSize = 18;
inline constexpr int kListCountsPixelSize = 18;
// The cells' widths, in the row's own size: the number and the grade keep their column.
inline constexpr int kListNumberColumnEms = 4;
inline constexpr int kListGradeColumnEms = 7;
inline constexpr int kListRowPadding = 4;
inline constexpr std::uint32_t kListNumberColour = kPuzzleColour;
inline constexpr std::uint32_t kListChosenFill = 0x2b4c73;
inline constexpr std::uint32_t kListCountsColour = kProgressColour;
// The list's scroll bar: a handle in the key caps' border colour on the window's background,
// kListScrollWidth across at the chrome's scale, without arrows.
inline constexpr std::uint32_t kListScrollColour = kKeyBorderColour;
inline constexpr int kListScrollWidth = 12;

// The state's colour: a solve green, a showing in the solution's colour, the rest quieter.
inline std::uint32_t ListStateColour(ListedState state) {
  switch (state) {
    case ListedState::kSolved:
      return kSolvedColour;
    case ListedState::kShown:
      return kSolutionColour;
    case ListedState::kBegun:
      return kPuzzleColour;
    case ListedState::kNew:
      break;
  }
  return kMessageColour;
}
// A file with no rebus to open says so in the colour of a wrong answer.
inline constexpr std::uint32_t kListProblemColour = kWrongColour;

}  // namespace player::look
