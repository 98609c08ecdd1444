/*
 * Builds the Italian lines for the tally and for a rebus already solved or shown, the latter two
 * dated through DateText.
 */
#include "player/progress_texts.h"

#include <cstdio>

namespace player {

std::string TallyText(const Tally& tally) {
  std::string text = "RISOLTI " + std::to_string(tally.solved);
  if (tally.solved_with_aids > 0)
    text += " (" + std::to_string(tally.solved_with_aids) + " CON AIUTI)";
  if (tally.shown > 0) text += " · MOSTRATI " + std::to_string(tally.shown);
  return text;
}

std::string DateText(const platform::LocalTime& day) {
  char date[32];
  // The widths are minimums, padded with zeros: 5 March 2026 gives 05/03/2026.
  std::snprintf(date, sizeof date, "%02d/%02d/%04d", day.day, day.month, day.year);
  return date;
}

std::string AlreadySolvedText(const platform::LocalTime& day, int aids) {
  std::string text = "GIÀ RISOLTO IL " + DateText(day);
  // One aid takes the singular; zero adds nothing.
  if (aids == 1) text += " CON 1 AIUTO";
  if (aids > 1) text += " CON " + std::to_string(aids) + " AIUTI";
  return text;
}

std::string AlreadyShownText(const platform::LocalTime& day) {
  return "SOLUZIONE MOSTRATA IL " + DateText(day);
}

}  // namespace player
