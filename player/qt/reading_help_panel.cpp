/*
 * Builds the panel on reading as a column of title, scrollable text and close row. The constructor
 * sets up all that does not depend on size and leaves the text empty; Fit then sets margins and
 * fonts and writes the HTML. So the panel needs one Fit before it has anything to read, and
 * another whenever the scale changes.
 */
#include "player/qt/reading_help_panel.h"

#include <QLabel>
#include <QPalette>
#include <QTextEdit>
#include <QVBoxLayout>

#include "player/player_look.h"
#include "player/qt/colour.h"
#include "player/qt/faces.h"
#include "player/qt/help_buttons.h"
#include "player/qt/reading_help_html.h"
#include "player/qt/styles.h"
#include "player/rebus_game.h"
#include "rebus/conventions.h"

namespace player {

ReadingHelpPanel::ReadingHelpPanel(QWidget* parent)
    : QWidget(parent),
      title_(new QLabel(QString::fromUtf8(rebus::kHelpTitle), this)),
      text_(new QTextEdit(this)) {
  setObjectName(QStringLiteral("ReadingHelpPanel"));
  title_->setObjectName(QStringLiteral("ReadingHelpTitle"));
  title_->setAlignment(Qt::AlignCenter);
  SetTextColour(title_, look::kHelpTitleColour);

  // A read-only text that takes the keyboard, so that it can be read, scrolled and selected.
  text_->setObjectName(QStringLiteral("ReadingHelpText"));
  text_->setReadOnly(true);
  // Follows setReadOnly, which sets these flags itself and would otherwise overwrite the choice.
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Selectable from the keyboard, it would draw a caret, which says the text can be typed into.
  text_->setCursorWidth(0);
  text_->setFocusPolicy(Qt::StrongFocus);
  // Tab moves on to the next control, so the keyboard is not caught in the text.
  text_->setTabChangesFocus(true);
  text_->setFrameShape(QFrame::NoFrame);
  text_->setAccessibleName(QString::fromUtf8(rebus::kHelpTitle));
  text_->setAccessibleDescription(QString::fromUtf8(look::kReadingHelpTextDescription));
  QPalette palette = text_->palette();
  palette.setColor(QPalette::Base, Qolour(look::kBackground));
  palette.setColor(QPalette::Text, Qolour(look::kRuleColour));
  text_->setPalette(palette);

  auto* column = new QVBoxLayout(this);
  column->addWidget(title_);
  column->addWidget(text_, 1);
  // The lambda looks up on_close when it runs, so the owner may assign it after construction, but
  // must do so before the panel can be closed: calling an empty std::function throws.
  column->addLayout(CloseRow(this, "ReadingHelpClose", [this] { on_close(); }));
}

QWidget* ReadingHelpPanel::text() const { return text_; }

void ReadingHelpPanel::Fit(double scale, int side, int top, int spacing) {
  layout()->setContentsMargins(side, top, side, top);
  layout()->setSpacing(spacing);
  title_->setFont(TextFont(
      font(), look::ChromePixels(look::kHelpTitlePixelSize, scale, look::kMinResultPixelSize)));
  QFont text_font = TextFont(
      font(), look::ChromePixels(look::kHelpTextPixelSize, scale, look::kMinHelpTextPixelSize));
  text_font.setBold(false);
  text_->setFont(text_font);
  // The pixel sizes are written into the HTML, so a new font alone would not resize the cells.
  // Replacing the whole document also drops any selection.
  text_->setHtml(ReadingHelpHtml(scale));
}

}  // namespace player
