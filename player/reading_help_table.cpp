/*
 * Builds the reading help as a table of typed cells and gives the look of each kind. The texts
 * come from the conventions, the column heads and colours from the player's look, so a front end
 * needs only to walk the rows and ask for each cell's style.
 */
#include "player/reading_help_table.h"

#include "player/player_look.h"
#include "rebus/conventions.h"

namespace player {

HelpTable ReadingHelpTable() {
  HelpTable table{rebus::HelpIntroduction(), {}};
  // The name and rule columns have empty heads but still get cells, which keeps this row four wide
  // like those below.
  table.rows.push_back({{HelpCellKind::kHead, ""},
                        {HelpCellKind::kHead, ""},
                        {HelpCellKind::kHead, look::kExampleHead},
                        {HelpCellKind::kHead, look::kExampleReadingHead}});
  for (const rebus::HelpRow& row : rebus::HelpRows()) {
    table.rows.push_back({{HelpCellKind::kName, row.name},
                          {HelpCellKind::kRule, row.rule},
                          {HelpCellKind::kExample, row.example},
                          {HelpCellKind::kReading, row.example_reading}});
  }
  return table;
}

HelpCellStyle StyleOf(HelpCellKind kind) {
  switch (kind) {
    case HelpCellKind::kHead:
      return {look::kMessageColour, true, look::kHelpTextPixelSize, true, false};
    case HelpCellKind::kName:
      return {look::kRuleNameColour, true, look::kHelpTextPixelSize, false, false};
    case HelpCellKind::kRule:
      return {look::kRuleColour, false, look::kHelpTextPixelSize, false, false};
    case HelpCellKind::kExample:
      // The one kind marked as drawn: its line breaks and blanks are part of the picture, so
      // wrapping would spoil it.
      return {look::kExampleColour, true, look::kHelpExamplePixelSize, true, true};
    case HelpCellKind::kReading:
      return {look::kExampleReadingColour, true, look::kHelpTextPixelSize, false, false};
  }
  // Reached only by a value outside the enum, which is then drawn like a rule.
  return {look::kRuleColour, false, look::kHelpTextPixelSize, false, false};
}

}  // namespace player
