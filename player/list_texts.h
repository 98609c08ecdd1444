#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/progress_store.h"
#include "player/rebus_list.h"

namespace player {

// A row of I MIEI REBUS as drawn, cell by cell, with the colours of its grade and its state.
struct ListRowCells {
  std::string number;  // "0012"
  std::string grade;   // "FACILE"; empty without one
  std::string state;   // "RISOLTO IL 17/12/2026 CON 1 AIUTO", "NUOVO", "FILE ILLEGGIBILE" ...
  std::uint32_t grade_colour = 0;
  std::uint32_t state_colour = 0;
};
ListRowCells RowCells(const ListedRebus& rebus, const ProgressStore& record);
// The row as assistive tools read it: the cells that say something, apart by kListCellJoin.
std::string RowText(const ListRowCells& cells);

// The states' words; a solve and a showing are followed by " IL " and the day, in the user's
// time zone, a solve with aids by " CON 1 AIUTO" or " CON n AIUTI".
inline constexpr char kListNewText[] = "NUOVO";
inline constexpr char kListBegunText[] = "INIZIATO";
inline constexpr char kListSolvedText[] = "RISOLTO";
inline constexpr char kListShownText[] = "MOSTRATO";
// A file of the folder that cannot be read or is no rebus file, and one with nothing to guess.
inline constexpr char kListUnreadableText[] = "FILE ILLEGGIBILE";
inline constexpr char kListNoRebusText[] = "NESSUN REBUS DA INDOVINARE";

// "FACILE 40 di 132 · MEDIO 3 di 50 · DIFFICILE 0 di 12": solved of all, for each grade; led by
// kListCountingText while the folder is still being read.
std::string CountsText(const std::vector<GradeCount>& counts, bool counting);
inline constexpr char kListCountingText[] = "CONTEGGIO IN CORSO: ";

// What the status line says when a rebus chosen in the list could not be handed over, before
// the failure's own fixed message: "IMPOSSIBILE APRIRE IL REBUS 0012: ".
std::string OpenFailedLead(int number);

}  // namespace player
