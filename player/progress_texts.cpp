#include "player/progress_texts.h"

#include <cstdio>

namespace player {

std::string TallyText(const Tally& tally) {
  std::string text = "RISOLTI " + std::to_string(tally.solved);
  if (tally.solved_with_aids > 0) text += " · CON AIUTI " + std::to_string(tally.solved_with_aids);
  if (tally.shown > 0) text += " · MOSTRATI " + std::to_string(tally.shown);
  return text;
}

std::string AlreadySolvedText(const platform::LocalTime& day, int aids) {
  char date[32];
  std::snprintf(date, sizeof date, "%02d/%02d/%04d", day.day, day.month, day.year);
  std::string text = std::string("GIÀ RISOLTO IL ") + date;
  if (aids == 1) text += " CON 1 AIUTO";
  if (aids > 1) text += " CON " + std::to_string(aids) + " AIUTI";
  return text;
}

}  // namespace player
