#pragma once

#include <string>

#include "platform/calendar.h"
#include "player/progress_record.h"

namespace player {

// "RISOLTI 3", then " (1 CON AIUTI)" and " · MOSTRATI 2" where there are any: the aided ones
// are among the solved.
std::string TallyText(const Tally& tally);

// "16/12/2026".
std::string DateText(const platform::LocalTime& day);

// What a rebus solved in an earlier round opens with: "GIÀ RISOLTO IL 16/12/2026", then
// " CON 2 AIUTI" (" CON 1 AIUTO") where a help gave letters.
std::string AlreadySolvedText(const platform::LocalTime& day, int aids);
// What a rebus whose solution was shown opens with: "SOLUZIONE MOSTRATA IL 16/12/2026".
std::string AlreadyShownText(const platform::LocalTime& day);

// The status line after PROSSIMO, when every other rebus of the data folder is solved or shown.
inline constexpr char kNothingLeftText[] = "NESSUN ALTRO REBUS DA RISOLVERE";
// The status line when PROSSIMO could not hand the next rebus over, before the failure's own
// fixed message.
inline constexpr char kNextFailedLead[] = "IMPOSSIBILE APRIRE IL PROSSIMO REBUS: ";

// The status line after a first F2, which only asks.
inline constexpr char kShowQuestion[] = "PREMI DI NUOVO F2 PER VEDERE LA SOLUZIONE";

// The status line, once, when the record file could not be read and was put aside.
inline constexpr char kDamagedRecordStatus[] =
    "REGISTRO DEI PROGRESSI ILLEGGIBILE: MESSO DA PARTE, NE INIZIA UNO NUOVO";
// The status line, once, when something is where the record file should be but it cannot be
// read: it is left there, and nothing is written over it.
inline constexpr char kCannotReadStatus[] = "I PROGRESSI NON POSSONO ESSERE LETTI";
// The status line, once, when progress cannot be written.
inline constexpr char kCannotKeepStatus[] = "I PROGRESSI NON POSSONO ESSERE SALVATI";

}  // namespace player
