#include "player/qt/player_window.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <utility>

#include "dist/vozzalini.xpm"
#include "player/player_look.h"
#include "player/qt/answer_accessible.h"
#include "player/qt/answer_boxes.h"
#include "player/qt/colour.h"
#include "player/qt/event_watcher.h"
#include "player/qt/faces.h"
#include "player/qt/fit_label.h"
#include "player/qt/help_buttons.h"
#include "player/qt/reading_help_panel.h"
#include "player/qt/rebus_list_panel.h"
#include "player/qt/styles.h"
#include "player/window_layout.h"

namespace player {

PlayerWindow::PlayerWindow(Session session, QWidget* parent)
    : QWidget(parent), session_(std::move(session)) {
  static const bool accessible_installed = [] {
    QAccessible::installFactory(&AnswerAccessibleFactory);
    return true;
  }();
  static_cast<void>(accessible_installed);
  SetUpWindow();
  Build();
}

void PlayerWindow::Build() {
  CreateControls(session_.screen());
  Wire();
  FitChrome();
  PlaceGrade();
  ShowProgress();
  ShowNumber();
  // A rebus solved before opens solved.
  if (session_.State() != GameState::kPlaying) ShowOutcome();
  // The window opens ready to type.
  if (boxes_ != nullptr) boxes_->setFocus();
}

void PlayerWindow::SetUpWindow() {
  setWindowTitle(QString::fromUtf8(look::kWindowTitle));
  setWindowIcon(QPixmap(vozzalini_xpm));
  setAccessibleName(QStringLiteral("Vozzalino"));
  setMinimumSize(look::kMinWidth, look::kMinHeight);
  resize(look::kWidth, look::kHeight);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qolour(look::kBackground));
  setPalette(palette);
  setAutoFillBackground(true);
}

void PlayerWindow::CreateControls(const RebusScreen& screen) {
  game_page_ = new QWidget(this);
  puzzle_ = new FitLabel(game_page_);
  puzzle_->setObjectName(QStringLiteral("rebus::RebusText"));
  SetTextColour(puzzle_, screen.is_message ? look::kMessageColour : look::kPuzzleColour);
  if (screen.is_message) {
    puzzle_->SetMaxPixelSize(look::kMessagePixelSize);
    puzzle_->SetKind(TextKind::kProse);
  }
  puzzle_->SetFittedText(QString::fromStdString(screen.text));
  // Screen readers read the label by its name, so the name carries the rebus itself.
  puzzle_->setAccessibleName(puzzle_->text());

  // Outside the column, in its top margin; made after the puzzle, so that the rebus is the
  // first thing assistive tools read.
  if (screen.grade) {
    grade_ = new QLabel(game_page_);
    grade_->setObjectName(QStringLiteral("GradeText"));
    grade_->setTextFormat(Qt::PlainText);
    grade_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const std::string caption = GradeCaption(screen);
    grade_->setText(QString::fromStdString(caption));
    grade_->setAccessibleName(QString::fromStdString(look::GradeName(caption)));
    SetTextColour(grade_, look::GradeColour(*screen.grade));
  }

  number_ = new QLabel(game_page_);
  number_->setObjectName(QStringLiteral("NumberText"));
  number_->setTextFormat(Qt::PlainText);
  SetTextColour(number_, look::kProgressColour);
  search_timer_ = new QTimer(this);
  search_timer_->setInterval(0);
  connect(search_timer_, &QTimer::timeout, this, &PlayerWindow::SearchNumber);

  if (RebusGame* game = session_.game()) {
    boxes_ = new AnswerBoxes(*game, game_page_);
    boxes_->setObjectName(QStringLiteral("AnswerBoxes"));
    boxes_->setAccessibleName(QString::fromStdString(look::AnswerName(game->diagram())));
    boxes_->setAccessibleDescription(QString::fromUtf8(look::kAnswerDescription));
  }

  result_ = new QLabel(game_page_);
  result_->setObjectName(QStringLiteral("ResultText"));
  result_->setAlignment(Qt::AlignCenter);
  result_->setWordWrap(true);
  result_->setTextFormat(Qt::PlainText);
  result_->setVisible(session_.HasGame());

  // The solution's text goes in only once it is shown: a label's text is what assistive
  // technology reads of it, hidden or not.
  solution_ = new FitLabel(game_page_);
  solution_->setObjectName(QStringLiteral("SolutionText"));
  SetTextColour(solution_, look::kSolutionColour);
  solution_->hide();

  // Named, like the solution, only once it is shown.
  reading_ = new QLabel(game_page_);
  reading_->setObjectName(QStringLiteral("ReadingText"));
  reading_->setAlignment(Qt::AlignCenter);
  reading_->setWordWrap(true);
  reading_->setTextFormat(Qt::PlainText);
  reading_->setAccessibleDescription(QString::fromUtf8(look::kReadingDescription));
  SetTextColour(reading_, look::kReadingColour);
  reading_->hide();

  progress_ = new QLabel(game_page_);
  progress_->setObjectName(QStringLiteral("ProgressText"));
  progress_->setAlignment(Qt::AlignCenter);
  progress_->setWordWrap(true);
  progress_->setTextFormat(Qt::PlainText);
  SetTextColour(progress_, look::kProgressColour);

  helps_ = new HelpButtons(game_page_);
  helps_->ShowGameHelps(session_.HasGame());

  column_ = new QVBoxLayout(game_page_);
  column_->addWidget(puzzle_, look::kPuzzleStretch);
  if (boxes_ != nullptr) column_->addWidget(boxes_, look::kBoxesStretch);
  column_->addWidget(result_);
  column_->addWidget(solution_, look::kSolutionStretch);
  column_->addWidget(reading_);
  column_->addWidget(helps_);
  column_->addWidget(progress_);

  CreatePanels();
}

void PlayerWindow::Wire() {
  for (QPushButton* button : {helps_->help(), helps_->show_solution(), helps_->reading_help(),
                              helps_->next(), helps_->list()}) {
    button->installEventFilter(this);
  }
  connect(helps_->help(), &QPushButton::clicked, this, &PlayerWindow::RevealLetter);
  connect(helps_->show_solution(), &QPushButton::clicked, this, &PlayerWindow::RevealSolution);
  connect(helps_->next(), &QPushButton::clicked, this, &PlayerWindow::NextRebus);
  WirePanels();
  if (boxes_ != nullptr) {
    boxes_->on_check = [this] { CheckAnswer(); };
    boxes_->on_changed = [this] {
      if (session_.Typed()) ShowOutcome();
    };
  }
  const auto shortcut = [this](const QKeySequence& keys, auto action) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
  };
  if (session_.HasGame()) {
    // The game waits behind the panels.
    shortcut(QKeySequence(QString::fromLatin1(kHelpKeyName)), [this] {
      if (!PanelOpen()) RevealLetter();
    });
    // Held down, F2 would answer its own question.
    auto* show_key = new QShortcut(QKeySequence(QString::fromLatin1(kShowKeyName)), this);
    show_key->setAutoRepeat(false);
    connect(show_key, &QShortcut::activated, this, [this] {
      if (!PanelOpen()) PressShowKey();
    });
    // Any other key drops the question F2 asked, wherever the keyboard is.
    key_watcher_ = new EventWatcher(this, [this](QObject* watched, QEvent* event) {
      if (DropsQuestion(watched, event) && session_.CancelQuestion()) ShowOutcome();
    });
    qApp->installEventFilter(key_watcher_);
  }
  shortcut(QKeySequence(QString::fromLatin1(kNextKeyName)), [this] {
    if (!PanelOpen()) NextRebus();
  });
  // Alt+F4 is bound here too: without a window manager nobody else would honour it.
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
  shortcut(QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); });
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_F), [this] { ToggleFullScreen(); });
  // On the rebus, Escape leaves full screen; each panel has its own Escape.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), game_page_);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, this, [this] {
    if (isFullScreen()) ToggleFullScreen();
  });
}

bool PlayerWindow::DropsQuestion(QObject* watched, QEvent* event) const {
  if (!session_.Asking()) return false;
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this) return false;
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_F2:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
      return false;
    default:
      return true;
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
  if (event->type() != QEvent::KeyPress || boxes_ == nullptr || PanelOpen()) return false;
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

// A window destroyed without a close event still owes the record its boxes; one closed
// first owes nothing more.
PlayerWindow::~PlayerWindow() {
  // The base class's teardown still sends events, which must not reach a window half gone.
  delete key_watcher_;
  session_.Close();
}

void PlayerWindow::closeEvent(QCloseEvent* event) {
  session_.Close();
  QWidget::closeEvent(event);
}

void PlayerWindow::changeEvent(QEvent* event) {
  // Another player may have counted a rebus while this one was behind it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    session_.Refresh();
    ShowProgress();
    if (list_panel_ != nullptr) list_panel_->Restate();
  }
  QWidget::changeEvent(event);
}

void PlayerWindow::resizeEvent(QResizeEvent* event) {
  FitChrome();
  PlaceGrade();
  WrapHelps();
  QWidget::resizeEvent(event);
}

void PlayerWindow::WrapHelps() {
  // Resizes may come while the window is still being built.
  if (column_ == nullptr) return;
  const QMargins margins = column_->contentsMargins();
  helps_->Wrap(width() - margins.left() - margins.right());
}

void PlayerWindow::FitChrome() {
  const double scale = look::ChromeScale(width(), height());
  // Style sheets are costly to apply, so only a visible change of size applies them again.
  const int step = look::ChromeStep(scale);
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
  progress_->setFont(TextFont(
      font(), look::ChromePixels(look::kProgressPixelSize, scale, look::kMinResultPixelSize)));
  for (QLabel* corner : {grade_, number_}) {
    if (corner == nullptr) continue;
    corner->setFont(TextFont(
        font(), look::ChromePixels(look::kGradePixelSize, scale, look::kMinGradePixelSize)));
  }
  const int side = look::ChromePixels(look::kMarginX, scale);
  const int top = look::ChromePixels(look::kMarginY, scale);
  const int spacing = look::ChromePixels(look::kSpacing, scale);
  column_->setContentsMargins(side, top, side, top);
  column_->setSpacing(spacing);
  helps_->FitSpacing(scale);
  reading_panel_->Fit(scale, side, top, spacing);
  // Its buttons were styled with the others above.
  if (list_panel_ != nullptr) list_panel_->Fit(scale, side, top, spacing);
}

void PlayerWindow::PlaceGrade() {
  if (column_ == nullptr) return;
  const double scale = look::ChromeScale(width(), height());
  const int side = look::ChromePixels(look::kMarginX, scale);
  const int top = look::ChromePixels(look::kMarginY, scale);
  int column_top = top;
  if (grade_ != nullptr) {
    const QSize text = grade_->sizeHint();
    const GradeSpot spot = player::PlaceGrade(width(), side, top, text.width(), text.height());
    grade_->setGeometry(spot.left, spot.top, spot.width, spot.height);
    column_top = spot.column_top;
  }
  // The number on the other side of the same margin, placed as the grade is.
  if (number_ != nullptr && !number_->text().isEmpty()) {
    const QSize text = number_->sizeHint();
    const GradeSpot spot = player::PlaceGrade(width(), side, top, text.width(), text.height());
    number_->setGeometry(side, spot.top, spot.width, spot.height);
    column_top = std::max(column_top, spot.column_top);
  }
  const QMargins margins = column_->contentsMargins();
  if (margins.top() != column_top) {
    column_->setContentsMargins(margins.left(), column_top, margins.right(), margins.bottom());
  }
}

void PlayerWindow::CheckAnswer() {
  if (!session_.Check()) return;
  ShowOutcome();
  ShowProgress();
}

void PlayerWindow::RevealLetter() {
  if (!session_.GiveLetter()) return;
  boxes_->Refresh();
  ShowOutcome();
  ShowProgress();
}

void PlayerWindow::RevealSolution() {
  if (!session_.ShowSolution()) return;
  boxes_->Refresh();
  ShowOutcome();
  ShowProgress();
}

void PlayerWindow::PressShowKey() {
  if (!session_.PressShowKey()) return;
  boxes_->Refresh();
  ShowOutcome();
  ShowProgress();
}

void PlayerWindow::ShowProgress() {
  const QString text = QString::fromStdString(session_.ProgressText());
  progress_->setText(text);
  progress_->setAccessibleName(text);
}

void PlayerWindow::ShowOutcome() {
  const QString message = QString::fromStdString(session_.ResultText());
  SetTextColour(result_, look::ResultColour(session_.State()));
  result_->setText(message);
  result_->setAccessibleName(message);
  if (!session_.Finished()) return;
  // Before its button goes, or the keyboard would move on to the next one by itself.
  if (helps_->help()->hasFocus() || helps_->show_solution()->hasFocus()) {
    boxes_->setFocus(Qt::OtherFocusReason);
  }
  helps_->ShowGameHelps(false);
  WrapHelps();
  // Written and named only now, so that assistive technology cannot give the answer away.
  solution_->SetFittedText(QString::fromStdString(session_.screen().solution));
  solution_->setAccessibleName(solution_->text());
  solution_->show();
  if (session_.ReadingShown()) {
    const QString reading = QString::fromStdString(session_.screen().reading);
    reading_->setText(reading);
    reading_->setAccessibleName(reading);
    reading_->show();
  }
  boxes_->Refresh();
}

void PlayerWindow::ToggleFullScreen() {
  // The XOR keeps a maximized window maximized once it leaves full screen.
  setWindowState(windowState() ^ Qt::WindowFullScreen);
}

}  // namespace player
