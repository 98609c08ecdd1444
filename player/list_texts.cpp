/*
 * Turns a listed rebus and its progress record into the words and colours of a row, and the
 * grades' counts into one line. RowCells fills the cells, taking the words of a rebus's state from
 * StateText, and RowText joins those same cells, so the row as drawn and the row as read aloud
 * agree.
 */
#include "player/list_texts.h"

#include "platform/calendar.h"
#include "player/list_look.h"
#include "player/progress_texts.h"

namespace player {
namespace {

std::string Dated(const char* word, std::int64_t moment) {
  return std::string(word) + " IL " + DateText(platform::LocalTimeOf(moment));
}

std::string StateText(const ListedRebus& rebus, ListedState state, const ProgressStore& record) {
  if (state == ListedState::kNew) return kListNewText;
  if (state == ListedState::kBegun) return kListBegunText;
  // Only a shown or solved rebus gets this far. Without an entry in the record, the defaults of
  // RebusProgress stand in.
  const RebusProgress kept = record.Find(rebus.key).value_or(RebusProgress());
  if (state == ListedState::kShown) return Dated(kListShownText, kept.shown);
  std::string text = Dated(kListSolvedText, kept.solved);
  if (kept.aids == 1) text += " CON 1 AIUTO";
  if (kept.aids > 1) text += " CON " + std::to_string(kept.aids) + " AIUTI";
  return text;
}

}  // namespace

ListRowCells RowCells(const ListedRebus& rebus, const ProgressStore& record) {
  ListRowCells cells;
  // NumberCaption gives "REBUS 0012" for 12; cutting the six characters of its lead leaves "0012".
  cells.number = look::NumberCaption(rebus.number).substr(std::string("REBUS ").size());
  if (rebus.grade) {
    cells.grade = rebus::GradeWord(*rebus.grade);
    cells.grade_colour = look::GradeColour(*rebus.grade);
  }
  switch (rebus.kind) {
    case ListedRebus::Kind::kUnreadable:
      cells.state = kListUnreadableText;
      cells.state_colour = look::kListProblemColour;
      // Returns before StateOf, so the record is asked only about files that hold a rebus.
      return cells;
    case ListedRebus::Kind::kNoRebus:
      cells.state = kListNoRebusText;
      cells.state_colour = look::kListProblemColour;
      return cells;
    case ListedRebus::Kind::kRebus:
      break;
  }
  const ListedState state = StateOf(rebus, record);
  cells.state = StateText(rebus, state, record);
  cells.state_colour = look::ListStateColour(state);
  return cells;
}

std::string RowText(const ListRowCells& cells) {
  std::string text = cells.number;
  for (const std::string* cell : {&cells.grade, &cells.state}) {
    if (!cell->empty()) text += look::kListCellJoin + *cell;
  }
  return text;
}

std::string CountsText(const std::vector<GradeCount>& counts, bool counting) {
  std::string text = counting ? kListCountingText : "";
  for (const GradeCount& count : counts) {
    // Compares addresses, not values: the join is left out before the first element alone.
    if (&count != &counts.front()) text += look::kListCellJoin;
    text += std::string(rebus::GradeWord(count.grade)) + " " + std::to_string(count.solved) +
            " di " + std::to_string(count.all);
  }
  return text;
}

std::string OpenFailedLead(int number) {
  return "IMPOSSIBILE APRIRE IL " + look::NumberCaption(number) + ": ";
}

}  // namespace player
