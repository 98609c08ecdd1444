#include "player/qt/player_window.h"

#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dist/vozzalini.xpm"
#include "player/player_look.h"
#include "player/qt/answer_accessible.h"
#include "player/qt/answer_boxes.h"
#include "player/qt/colour.h"
#include "player/qt/faces.h"
#include "player/qt/fit_label.h"
#include "player/reading_help.h"
#include "player/rebus_screen.h"
#include "player/window_layout.h"
#include "rebus/conventions.h"

namespace player {
namespace {

QString Css(std::uint32_t rgb) { return Qolour(rgb).name(); }

QString ButtonStyle(double scale) {
  return QStringLiteral(
             "QPushButton { background: %5; color: %6; border: none; border-radius: %1px;"
             " padding: %2px %3px; font-family: %9;"
             " font-size: %4px; font-weight: bold; }"
             "QPushButton:hover { background: %7; }"
             "QPushButton:pressed { background: %8; }"
             "QPushButton:focus { outline: none; border: %10px solid %11; }")
      .arg(look::ChromePixels(look::kButtonRadius, scale, look::kMinButtonRadius))
      .arg(look::ChromePixels(look::kButtonPaddingY, scale, look::kMinButtonPaddingY))
      .arg(look::ChromePixels(look::kButtonPaddingX, scale, look::kMinButtonPaddingX))
      .arg(look::ChromePixels(look::kButtonPixelSize, scale, look::kMinButtonPixelSize))
      .arg(Css(look::kButtonColour), Css(look::kButtonTextColour), Css(look::kButtonHoverColour),
           Css(look::kButtonPressedColour), CssFaces())
      .arg(look::kFocusBorder)
      .arg(Css(look::kFocusColour));
}

QString KeyStyle(double scale) {
  return QStringLiteral(
             "QLabel { color: %5; border: %6px solid %7; border-radius: %1px;"
             " padding: %2px %3px; font-family: %8;"
             " font-size: %4px; font-weight: bold; }")
      .arg(look::ChromePixels(look::kKeyRadius, scale, look::kMinKeyRadius))
      .arg(look::ChromePixels(look::kKeyPaddingY, scale, look::kMinKeyPaddingY))
      .arg(look::ChromePixels(look::kKeyPaddingX, scale, look::kMinKeyPaddingX))
      .arg(look::ChromePixels(look::kKeyPixelSize, scale, look::kMinKeyPixelSize))
      .arg(Css(look::kKeyColour))
      .arg(look::kKeyBorder)
      .arg(Css(look::kKeyBorderColour), CssFaces());
}

void SetTextColour(QWidget* widget, std::uint32_t rgb) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, Qolour(rgb));
  widget->setPalette(palette);
}

// A button with its key written beside it, as a key cap would read.
QPushButton* AddHelpButton(QHBoxLayout* row, QWidget* parent, const char* caption, const char* key,
                           const char* name, const char* accessible_name, const char* description) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setCursor(Qt::PointingHandCursor);
  // Clicks leave the keyboard in the boxes; Tab still reaches the button.
  button->setFocusPolicy(Qt::TabFocus);
  // Enter presses the button that has the keyboard, as Space does.
  button->setAutoDefault(true);
  button->setAccessibleName(QString::fromUtf8(accessible_name));
  button->setAccessibleDescription(QString::fromUtf8(description) + QStringLiteral(" (tasto ") +
                                   QString::fromLatin1(key) + QStringLiteral(")"));
  auto* key_label = new QLabel(QString::fromLatin1(key), parent);
  key_label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Key"));
  auto* pair = new QHBoxLayout;
  pair->setSpacing(look::kKeyGap);
  pair->addWidget(button);
  pair->addWidget(key_label);
  row->addLayout(pair);
  return button;
}

// The key cap that goes with a button.
QLabel* KeyOf(const QPushButton* button) {
  return button->parentWidget()->findChild<QLabel*>(button->objectName() + QStringLiteral("Key"));
}

QString Html(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped().replace(QLatin1Char('\n'),
                                                              QStringLiteral("<br>"));
}

// The conventions as a table, each rule with its example drawn as in a rebus.
QString ReadingHelpHtml(double scale) {
  const QString cell = QStringLiteral("<td valign=\"top\" style=\"%1\">%2</td>");
  const QString bold = QStringLiteral("font-weight: bold; color: %1;");
  const QString example =
      QStringLiteral("font-weight: bold; color: %1; font-size: %2px; white-space: pre;")
          .arg(Css(look::kExampleColour))
          .arg(look::ChromePixels(look::kHelpExamplePixelSize, scale, look::kMinHelpTextPixelSize));
  QString html =
      QStringLiteral("<p>%1</p><table cellspacing=\"0\" cellpadding=\"%2\">")
          .arg(Html(rebus::HelpIntroduction()))
          .arg(look::ChromePixels(look::kHelpCellPadding, scale, look::kMinHelpCellPadding));
  html += QStringLiteral(
              "<tr><th></th><th></th><th style=\"%1\">%2</th><th style=\"%1\">%3</th>"
              "</tr>")
              .arg(bold.arg(Css(look::kMessageColour)), QString::fromUtf8(look::kExampleHead),
                   QString::fromUtf8(look::kExampleReadingHead));
  for (const rebus::HelpRow& row : rebus::HelpRows()) {
    html += QStringLiteral("<tr>") +
            cell.arg(bold.arg(Css(look::kRuleNameColour)), Html(row.name)) +
            cell.arg(QStringLiteral("color: %1;").arg(Css(look::kRuleColour)), Html(row.rule)) +
            cell.arg(example + QStringLiteral(" text-align: center;"), Html(row.example)) +
            cell.arg(bold.arg(Css(look::kExampleReadingColour)), Html(row.example_reading)) +
            QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

}  // namespace

PlayerWindow::PlayerWindow(const rebus::RebusFile& work_file, QWidget* parent)
    : QWidget(parent),
      puzzle_(new FitLabel(this)),
      result_(new QLabel(this)),
      solution_(new FitLabel(this)),
      reading_(new QLabel(this)),
      helps_(new QWidget(this)),
      game_page_(new QWidget(this)),
      column_(new QVBoxLayout(game_page_)) {
  static const bool accessible_installed = [] {
    QAccessible::installFactory(&AnswerAccessibleFactory);
    return true;
  }();
  static_cast<void>(accessible_installed);

  setWindowTitle(QString::fromUtf8(look::kWindowTitle));
  setWindowIcon(QPixmap(vozzalini_xpm));
  setAccessibleName(QStringLiteral("Vozzalino"));
  setMinimumSize(look::kMinWidth, look::kMinHeight);
  resize(look::kWidth, look::kHeight);

  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qolour(look::kBackground));
  setPalette(palette);
  setAutoFillBackground(true);

  puzzle_->setObjectName(QStringLiteral("rebus::RebusText"));
  result_->setObjectName(QStringLiteral("ResultText"));
  solution_->setObjectName(QStringLiteral("SolutionText"));

  RebusScreen screen = ScreenFor(work_file);
  game_ = std::move(screen.game);
  const QString puzzle = QString::fromStdString(screen.text);
  SetTextColour(puzzle_, screen.is_message ? look::kMessageColour : look::kPuzzleColour);
  if (screen.is_message) {
    puzzle_->SetMaxPixelSize(look::kMessagePixelSize);
    puzzle_->SetKind(TextKind::kProse);
  }
  puzzle_->SetFittedText(puzzle);
  // Screen readers read the label by its name, so the name carries the rebus itself.
  puzzle_->setAccessibleName(puzzle_->text());

  result_->setAlignment(Qt::AlignCenter);
  result_->setWordWrap(true);
  result_->setTextFormat(Qt::PlainText);

  // The solution's text goes in only once it is shown: a label's text is what assistive
  // technology reads of it, hidden or not.
  solution_text_ = QString::fromStdString(screen.solution);
  SetTextColour(solution_, look::kSolutionColour);
  solution_->hide();

  // Named, like the solution, only once it is shown.
  reading_->setObjectName(QStringLiteral("ReadingText"));
  reading_of_solution_ = QString::fromStdString(screen.reading);
  reading_->setAlignment(Qt::AlignCenter);
  reading_->setWordWrap(true);
  reading_->setTextFormat(Qt::PlainText);
  reading_->setAccessibleDescription(QString::fromUtf8(look::kReadingDescription));
  SetTextColour(reading_, look::kReadingColour);
  reading_->hide();

  // One row of buttons, or two when the window is too narrow for one.
  auto* help_rows = new QVBoxLayout(helps_);
  help_rows->setContentsMargins(0, 0, 0, 0);
  help_row_ = new QHBoxLayout;
  second_help_row_ = new QHBoxLayout;
  help_rows->addLayout(help_row_);
  help_rows->addLayout(second_help_row_);
  QHBoxLayout* help_row = help_row_;
  help_row->addStretch();
  help_ = AddHelpButton(help_row, helps_, look::kHelpCaption, kHelpKeyName, "Help", look::kHelpName,
                        look::kHelpDescription);
  show_solution_ =
      AddHelpButton(help_row, helps_, look::kShowSolutionCaption, kShowKeyName, "ShowSolution",
                    look::kShowSolutionName, look::kShowSolutionDescription);
  reading_help_ =
      AddHelpButton(help_row, helps_, look::kReadingHelpCaption, kReadingHelpKeyName, "ReadingHelp",
                    look::kReadingHelpName, look::kReadingHelpDescription);
  reading_help_pair_ = help_row->itemAt(help_row->count() - 1)->layout();
  help_row->addStretch();
  second_help_row_->addStretch();
  second_help_row_->addStretch();
  for (QPushButton* button : {help_, show_solution_, reading_help_}) {
    button->installEventFilter(this);
  }
  connect(help_, &QPushButton::clicked, this, &PlayerWindow::RevealLetter);
  connect(show_solution_, &QPushButton::clicked, this, &PlayerWindow::RevealSolution);
  connect(reading_help_, &QPushButton::clicked, this, &PlayerWindow::ToggleReadingHelp);

  QVBoxLayout* layout = column_;
  layout->addWidget(puzzle_, look::kPuzzleStretch);
  if (game_) {
    boxes_ = new AnswerBoxes(*game_, this);
    boxes_->setObjectName(QStringLiteral("AnswerBoxes"));
    boxes_->setAccessibleName(QString::fromStdString(look::AnswerName(game_->diagram())));
    boxes_->setAccessibleDescription(QString::fromUtf8(look::kAnswerDescription));
    boxes_->on_check = [this] { CheckAnswer(); };
    boxes_->on_changed = [this] { ShowOutcome(); };
    layout->addWidget(boxes_, look::kBoxesStretch);
    layout->addWidget(result_);
    // The window opens ready to type.
    boxes_->setFocus();
  } else {
    result_->hide();
  }
  layout->addWidget(solution_, look::kSolutionStretch);
  layout->addWidget(reading_);
  layout->addWidget(helps_);
  ShowGameHelps(game_.has_value());
  // The rebus's page, or the panel on reading in its place; in this order for assistive tools.
  auto* pages = new QVBoxLayout(this);
  pages->setContentsMargins(0, 0, 0, 0);
  pages->addWidget(game_page_);
  pages->addWidget(BuildReadingHelp());
  reading_panel_->hide();

  if (game_) {
    // The game waits behind the panel on reading.
    auto* help_key = new QShortcut(QKeySequence(QString::fromLatin1(kHelpKeyName)), this);
    connect(help_key, &QShortcut::activated, this, [this] {
      if (!ReadingHelpOpen()) RevealLetter();
    });
    auto* show_key = new QShortcut(QKeySequence(QString::fromLatin1(kShowKeyName)), this);
    connect(show_key, &QShortcut::activated, this, [this] {
      if (!ReadingHelpOpen()) RevealSolution();
    });
  }
  auto* reading_key = new QShortcut(QKeySequence(QString::fromLatin1(kReadingHelpKeyName)), this);
  connect(reading_key, &QShortcut::activated, this, &PlayerWindow::ToggleReadingHelp);
  // Alt+F4 is bound here too: without a window manager nobody else would honour it.
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::ALT | Qt::Key_F4)}) {
    auto* quit = new QShortcut(keys, this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
  }
  auto* full_screen = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
  connect(full_screen, &QShortcut::activated, this, &PlayerWindow::ToggleFullScreen);
  FitChrome();
}

QWidget* PlayerWindow::BuildReadingHelp() {
  reading_panel_ = new QWidget(this);
  reading_panel_->setObjectName(QStringLiteral("ReadingHelpPanel"));
  reading_title_ = new QLabel(QString::fromUtf8(rebus::kHelpTitle), reading_panel_);
  reading_title_->setObjectName(QStringLiteral("ReadingHelpTitle"));
  reading_title_->setAlignment(Qt::AlignCenter);
  SetTextColour(reading_title_, look::kHelpTitleColour);

  // A read-only text that takes the keyboard, so that it can be read, scrolled and selected.
  reading_text_ = new QTextEdit(reading_panel_);
  reading_text_->setObjectName(QStringLiteral("ReadingHelpText"));
  reading_text_->setReadOnly(true);
  reading_text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  reading_text_->setFocusPolicy(Qt::StrongFocus);
  reading_text_->setTabChangesFocus(true);
  reading_text_->setFrameShape(QFrame::NoFrame);
  reading_text_->setAccessibleName(QString::fromUtf8(rebus::kHelpTitle));
  reading_text_->setAccessibleDescription(QString::fromUtf8(look::kReadingHelpTextDescription));
  QPalette palette = reading_text_->palette();
  palette.setColor(QPalette::Base, Qolour(look::kBackground));
  palette.setColor(QPalette::Text, Qolour(look::kRuleColour));
  reading_text_->setPalette(palette);

  auto* close_row = new QHBoxLayout;
  close_row->addStretch();
  QPushButton* close = AddHelpButton(close_row, reading_panel_, look::kCloseCaption, kCloseKeyName,
                                     "ReadingHelpClose", look::kCloseName, look::kCloseDescription);
  close_row->addStretch();
  connect(close, &QPushButton::clicked, this, &PlayerWindow::CloseReadingHelp);
  // Escape belongs to the panel: elsewhere it means nothing.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), reading_panel_);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, this, &PlayerWindow::CloseReadingHelp);

  auto* panel = new QVBoxLayout(reading_panel_);
  panel->addWidget(reading_title_);
  panel->addWidget(reading_text_, 1);
  panel->addLayout(close_row);
  return reading_panel_;
}

bool PlayerWindow::ReadingHelpOpen() const { return !reading_panel_->isHidden(); }

void PlayerWindow::ToggleReadingHelp() {
  if (ReadingHelpOpen()) {
    CloseReadingHelp();
    return;
  }
  focus_before_help_ = QApplication::focusWidget();
  // The keyboard moves before the page goes, so that it never lands anywhere else.
  reading_panel_->show();
  reading_text_->setFocus(Qt::ShortcutFocusReason);
  game_page_->hide();
}

void PlayerWindow::CloseReadingHelp() {
  if (!ReadingHelpOpen()) return;
  game_page_->show();
  reading_panel_->hide();
  if (focus_before_help_ != nullptr && focus_before_help_->isVisible()) {
    focus_before_help_->setFocus(Qt::OtherFocusReason);
  } else if (boxes_ != nullptr) {
    boxes_->setFocus(Qt::OtherFocusReason);
  }
  focus_before_help_ = nullptr;
}

void PlayerWindow::ShowGameHelps(bool shown) {
  for (QPushButton* button : {help_, show_solution_}) {
    button->setVisible(shown);
    KeyOf(button)->setVisible(shown);
  }
}

bool PlayerWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* button = qobject_cast<QPushButton*>(watched);
  if (button == nullptr) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn) {
    switch (static_cast<QFocusEvent*>(event)->reason()) {
      case Qt::TabFocusReason:
      case Qt::BacktabFocusReason:
      case Qt::MouseFocusReason:
        chosen_button_ = button;
        break;
      default:
        break;
    }
    return false;
  }
  if (event->type() != QEvent::KeyPress || boxes_ == nullptr || ReadingHelpOpen()) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    if (button == chosen_button_) return false;
    boxes_->setFocus(Qt::OtherFocusReason);
    CheckAnswer();
    return true;
  }
  const std::u32string typed = key->text().toStdU32String();
  if (typed.size() != 1 || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) ||
      !GoesToTheBoxes(typed[0])) {
    return false;
  }
  chosen_button_ = nullptr;
  boxes_->setFocus(Qt::OtherFocusReason);
  boxes_->Type(typed[0]);
  return true;
}

void PlayerWindow::resizeEvent(QResizeEvent* event) {
  FitChrome();
  WrapHelps();
  QWidget::resizeEvent(event);
}

void PlayerWindow::WrapHelps() {
  if (reading_help_pair_ == nullptr) return;
  const QMargins margins = column_->contentsMargins();
  const int room = width() - margins.left() - margins.right();
  std::vector<int> widths;
  for (QPushButton* button : {help_, show_solution_, reading_help_}) {
    if (button->isHidden()) continue;
    widths.push_back(button->sizeHint().width());
    widths.push_back(KeyOf(button)->sizeHint().width());
  }
  const std::size_t pairs = widths.size() / 2;
  const bool wrap = PairsOnFirstRow(widths, {look::kKeyGap, help_row_->spacing()}, room) < pairs;
  if (wrap == (second_help_row_->indexOf(reading_help_pair_) >= 0)) return;
  QHBoxLayout* from = wrap ? help_row_ : second_help_row_;
  QHBoxLayout* to = wrap ? second_help_row_ : help_row_;
  from->removeItem(reading_help_pair_);
  reading_help_pair_->setParent(nullptr);
  // Between the stretches that centre the row.
  to->insertLayout(to->count() - 1, reading_help_pair_);
}

void PlayerWindow::FitChrome() {
  const double scale = look::ChromeScale(width(), height());
  // Style sheets are costly to apply, so only a visible change of size applies them again.
  const int step = look::ChromeStep(scale);
  // Resizes may come while the window is still being built.
  if (step == chrome_step_ || reading_panel_ == nullptr) return;
  chrome_step_ = step;
  for (QPushButton* button : findChildren<QPushButton*>()) {
    button->setStyleSheet(ButtonStyle(scale));
    KeyOf(button)->setStyleSheet(KeyStyle(scale));
  }
  result_->setFont(TextFont(
      font(), look::ChromePixels(look::kResultPixelSize, scale, look::kMinResultPixelSize)));
  reading_->setFont(TextFont(
      font(), look::ChromePixels(look::kReadingPixelSize, scale, look::kMinResultPixelSize)));
  const int side = look::ChromePixels(look::kMarginX, scale);
  const int top = look::ChromePixels(look::kMarginY, scale);
  const int spacing = look::ChromePixels(look::kSpacing, scale);
  for (QLayout* page : {static_cast<QLayout*>(column_), reading_panel_->layout()}) {
    page->setContentsMargins(side, top, side, top);
    page->setSpacing(spacing);
  }
  for (QHBoxLayout* row : {help_row_, second_help_row_}) {
    row->setSpacing(look::ChromePixels(look::kHelpSpacing, scale));
  }
  helps_->layout()->setSpacing(look::ChromePixels(look::kHelpRowGap, scale, look::kMinHelpRowGap));
  reading_title_->setFont(TextFont(
      font(), look::ChromePixels(look::kHelpTitlePixelSize, scale, look::kMinResultPixelSize)));
  QFont text_font = TextFont(
      font(), look::ChromePixels(look::kHelpTextPixelSize, scale, look::kMinHelpTextPixelSize));
  text_font.setBold(false);
  reading_text_->setFont(text_font);
  reading_text_->setHtml(ReadingHelpHtml(scale));
}

void PlayerWindow::CheckAnswer() {
  if (!game_ || game_->finished()) return;
  game_->Check();
  ShowOutcome();
}

void PlayerWindow::RevealLetter() {
  if (!game_ || game_->finished()) return;
  game_->RevealOne();
  boxes_->Refresh();
  ShowOutcome();
}

void PlayerWindow::RevealSolution() {
  if (!game_ || game_->finished()) return;
  game_->RevealAll();
  boxes_->Refresh();
  ShowOutcome();
}

void PlayerWindow::ShowOutcome() {
  const QString message = QString::fromStdString(game_->Message());
  SetTextColour(result_, look::ResultColour(game_->state()));
  result_->setText(message);
  result_->setAccessibleName(message);
  if (!game_->finished()) return;
  // Before its button goes, or the keyboard would move on to the next one by itself.
  if (help_->hasFocus() || show_solution_->hasFocus()) boxes_->setFocus(Qt::OtherFocusReason);
  ShowGameHelps(false);
  WrapHelps();
  // Written and named only now, so that assistive technology cannot give the answer away.
  solution_->SetFittedText(solution_text_);
  solution_->setAccessibleName(solution_->text());
  solution_->show();
  if (!reading_of_solution_.isEmpty()) {
    reading_->setText(reading_of_solution_);
    reading_->setAccessibleName(reading_of_solution_);
    reading_->show();
  }
  boxes_->Refresh();
}

void PlayerWindow::ToggleFullScreen() {
  // The XOR keeps a maximized window maximized once it leaves full screen.
  setWindowState(windowState() ^ Qt::WindowFullScreen);
}

}  // namespace player
