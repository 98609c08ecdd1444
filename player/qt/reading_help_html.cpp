/*
 * Turns the shared table on reading into one HTML string, its introduction first and its rows
 * after. Each cell's text is escaped and its style written inline from its kind, with pixel sizes
 * worked out for the given scale, so a new scale needs a new string.
 */
#include "player/qt/reading_help_html.h"

#include <string>
#include <vector>

#include "player/player_look.h"
#include "player/qt/styles.h"
#include "player/reading_help_table.h"

namespace player {
namespace {

// Escaping comes before the line breaks go in; the other way round, the break tags would
// themselves be escaped and shown as text.
QString Html(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped().replace(QLatin1Char('\n'),
                                                              QStringLiteral("<br>"));
}

QString CellCss(HelpCellKind kind, double scale) {
  const HelpCellStyle style = StyleOf(kind);
  QString css =
      QStringLiteral("color: %1; font-weight: %2; font-size: %3px; text-align: %4;")
          .arg(Css(style.colour), style.bold ? QStringLiteral("bold") : QStringLiteral("normal"))
          .arg(look::ChromePixels(style.pixel_size, scale, look::kMinHelpTextPixelSize))
          .arg(style.centred ? QStringLiteral("center") : QStringLiteral("left"));
  if (style.as_drawn) css += QStringLiteral(" white-space: pre;");
  return css;
}

}  // namespace

QString ReadingHelpHtml(double scale) {
  const HelpTable table = ReadingHelpTable();
  QString html =
      QStringLiteral("<p>%1</p><table cellspacing=\"0\" cellpadding=\"%2\">")
          .arg(Html(table.introduction))
          .arg(look::ChromePixels(look::kHelpCellPadding, scale, look::kMinHelpCellPadding));
  for (const std::vector<HelpCell>& row : table.rows) {
    html += QStringLiteral("<tr>");
    for (const HelpCell& cell : row) {
      // Both values go in with one call, so a percent sign and digit in a cell's text stay as
      // written.
      html += QStringLiteral("<td valign=\"top\" style=\"%1\">%2</td>")
                  .arg(CellCss(cell.kind, scale), Html(cell.text));
    }
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

}  // namespace player
