#include "player/qt/player_window.h"

#include <QAccessible>
#include <QColor>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

#include "dist/vozzalini.xpm"
#include "player/qt/answer_accessible.h"
#include "player/qt/answer_boxes.h"
#include "player/qt/fit_label.h"

namespace player {
namespace {

const QColor kBackground(0x16, 0x2d, 0x4a);
const QColor kPuzzleColour(0xfb, 0xf6, 0xe9);
const QColor kSolutionColour(0xff, 0xc8, 0x57);
const QColor kMessageColour(0xb8, 0xc9, 0xdc);
const QColor kSolvedColour(0x6f, 0xdc, 0x97);
const QColor kWrongColour(0xff, 0xa0, 0x8a);

// Large enough to read from a sofa, small enough to read as a sentence rather than a title.
constexpr int kMessagePixelSize = 28;

// Buttons, key caps and messages are sized for a 960 by 600 window and scale with it, so that a
// small window still leaves room for the rebus.
constexpr double kDesignWidth = 960;
constexpr double kDesignHeight = 600;

QString ButtonStyle(double scale) {
  return QStringLiteral(
             "QPushButton { background: #ffc857; color: #162d4a; border: none; border-radius: %1px;"
             " padding: %2px %3px; font-family: 'Liberation Sans', 'DejaVu Sans', sans-serif;"
             " font-size: %4px; font-weight: bold; }"
             "QPushButton:hover { background: #ffd77f; }"
             "QPushButton:pressed { background: #e8b13f; }"
             "QPushButton:focus { outline: none; border: 3px solid #fbf6e9; }")
      .arg(std::max(3, static_cast<int>(10 * scale)))
      .arg(std::max(3, static_cast<int>(14 * scale)))
      .arg(std::max(4, static_cast<int>(36 * scale)))
      .arg(std::max(10, static_cast<int>(22 * scale)));
}

QString KeyStyle(double scale) {
  return QStringLiteral(
             "QLabel { color: #fbf6e9; border: 2px solid #b8c9dc; border-radius: %1px;"
             " padding: %2px %3px; font-family: 'Liberation Sans', 'DejaVu Sans', sans-serif;"
             " font-size: %4px; font-weight: bold; }")
      .arg(std::max(3, static_cast<int>(6 * scale)))
      .arg(std::max(1, static_cast<int>(4 * scale)))
      .arg(std::max(2, static_cast<int>(8 * scale)))
      .arg(std::max(10, static_cast<int>(18 * scale)));
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

QFont MessageFont(const QFont& base, int pixels) {
  QFont font = base;
  font.setFamilies({"Liberation Sans", "DejaVu Sans", "Arial", "Helvetica"});
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

// A button with its key written beside it, as a key cap would read.
QPushButton* AddHelpButton(QHBoxLayout* row, QWidget* parent, const QString& caption,
                           const char* key, const char* name, const QString& description) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setCursor(Qt::PointingHandCursor);
  // Clicks leave the keyboard in the boxes; Tab still reaches the button.
  button->setFocusPolicy(Qt::TabFocus);
  // Enter presses the button that has the keyboard, as Space does.
  button->setAutoDefault(true);
  button->setAccessibleDescription(description + QStringLiteral(" (tasto ") +
                                   QString::fromLatin1(key) + QStringLiteral(")"));
  auto* key_label = new QLabel(QString::fromLatin1(key), parent);
  key_label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Key"));
  auto* pair = new QHBoxLayout;
  pair->setSpacing(6);
  pair->addWidget(button);
  pair->addWidget(key_label);
  row->addLayout(pair);
  return button;
}

}  // namespace

PlayerWindow::PlayerWindow(const WorkFile& work_file, QWidget* parent)
    : QWidget(parent),
      puzzle_(new FitLabel(this)),
      result_(new QLabel(this)),
      solution_(new FitLabel(this)),
      helps_(new QWidget(this)) {
  static const bool accessible_installed = [] {
    QAccessible::installFactory(&AnswerAccessibleFactory);
    return true;
  }();
  static_cast<void>(accessible_installed);

  setWindowTitle(QStringLiteral("Vozzalino - rebus"));
  setWindowIcon(QPixmap(vozzalini_xpm));
  setAccessibleName(QStringLiteral("Vozzalino"));
  setMinimumSize(320, 200);
  resize(960, 600);

  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kBackground);
  setPalette(palette);
  setAutoFillBackground(true);

  puzzle_->setObjectName(QStringLiteral("RebusText"));
  result_->setObjectName(QStringLiteral("ResultText"));
  solution_->setObjectName(QStringLiteral("SolutionText"));

  const bool has_problem = work_file.problem != WorkFileProblem::kNone;
  Play play;
  if (!has_problem) play = PreparePlay(work_file.rebus);
  game_ = std::move(play.game);
  const QString puzzle =
      QString::fromStdString(has_problem ? ProblemMessage(work_file.problem) : play.puzzle);
  SetTextColour(puzzle_, has_problem ? kMessageColour : kPuzzleColour);
  if (has_problem) puzzle_->SetMaxPixelSize(kMessagePixelSize);
  puzzle_->SetFittedText(puzzle);
  // Screen readers read the label by its name, so the name carries the rebus itself.
  puzzle_->setAccessibleName(puzzle_->text());

  result_->setAlignment(Qt::AlignCenter);
  result_->setWordWrap(true);
  result_->setTextFormat(Qt::PlainText);

  solution_text_ = QString::fromStdString(work_file.rebus.solution);
  SetTextColour(solution_, kSolutionColour);
  solution_->SetFittedText(solution_text_);
  solution_->hide();

  auto* help_row = new QHBoxLayout(helps_);
  help_row->setContentsMargins(0, 0, 0, 0);
  help_row->addStretch();
  help_ = AddHelpButton(help_row, helps_, QStringLiteral("AIUTO"), kHelpKeyName, "Help",
                        QStringLiteral("Mostra una lettera"));
  show_solution_ = AddHelpButton(help_row, helps_, QStringLiteral("MOSTRA SOLUZIONE"), kShowKeyName,
                                 "ShowSolution", QStringLiteral("Mostra la soluzione del rebus"));
  help_->setAccessibleName(QStringLiteral("Aiuto"));
  show_solution_->setAccessibleName(QStringLiteral("Mostra soluzione"));
  help_row->addStretch();
  connect(help_, &QPushButton::clicked, this, &PlayerWindow::RevealLetter);
  connect(show_solution_, &QPushButton::clicked, this, &PlayerWindow::RevealSolution);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(puzzle_, 3);
  if (game_) {
    boxes_ = new AnswerBoxes(*game_, this);
    boxes_->setObjectName(QStringLiteral("AnswerBoxes"));
    boxes_->setAccessibleName(QStringLiteral("Risposta ") +
                              QString::fromStdString(FormatDiagram(game_->diagram())));
    boxes_->setAccessibleDescription(QStringLiteral("Scrivi la soluzione, Invio per controllare"));
    boxes_->on_check = [this] { CheckAnswer(); };
    boxes_->on_changed = [this] { ShowOutcome(); };
    layout->addWidget(boxes_, 2);
    layout->addWidget(result_);
    // The window opens ready to type.
    boxes_->setFocus();
  } else {
    result_->hide();
  }
  layout->addWidget(solution_, 1);
  layout->addWidget(helps_);
  helps_->setVisible(game_.has_value());

  if (game_) {
    auto* help_key = new QShortcut(QKeySequence(QString::fromLatin1(kHelpKeyName)), this);
    connect(help_key, &QShortcut::activated, this, &PlayerWindow::RevealLetter);
    auto* show_key = new QShortcut(QKeySequence(QString::fromLatin1(kShowKeyName)), this);
    connect(show_key, &QShortcut::activated, this, &PlayerWindow::RevealSolution);
  }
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

void PlayerWindow::resizeEvent(QResizeEvent* event) {
  FitChrome();
  QWidget::resizeEvent(event);
}

void PlayerWindow::FitChrome() {
  const double scale =
      std::clamp(std::min(width() / kDesignWidth, height() / kDesignHeight), 0.3, 1.6);
  // Style sheets are costly to apply, so only a visible change of size applies them again.
  const int step = static_cast<int>(scale * 20);
  if (step == chrome_step_) return;
  chrome_step_ = step;
  for (QPushButton* button : {help_, show_solution_}) button->setStyleSheet(ButtonStyle(scale));
  for (QLabel* key : helps_->findChildren<QLabel*>()) key->setStyleSheet(KeyStyle(scale));
  result_->setFont(MessageFont(font(), std::max(11, static_cast<int>(kMessagePixelSize * scale))));
  if (layout() != nullptr) {
    const int side = static_cast<int>(40 * scale);
    const int top = static_cast<int>(32 * scale);
    layout()->setContentsMargins(side, top, side, top);
    layout()->setSpacing(static_cast<int>(20 * scale));
  }
  helps_->layout()->setSpacing(static_cast<int>(30 * scale));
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
  SetTextColour(result_, game_->state() == GameState::kSolved  ? kSolvedColour
                         : game_->state() == GameState::kShown ? kSolutionColour
                                                               : kWrongColour);
  result_->setText(message);
  result_->setAccessibleName(message);
  if (!game_->finished()) return;
  helps_->hide();
  // Named only now, so that assistive technology cannot give the answer away early.
  solution_->setAccessibleName(solution_->text());
  solution_->show();
  boxes_->Refresh();
}

void PlayerWindow::ToggleFullScreen() {
  // The XOR keeps a maximized window maximized once it leaves full screen.
  setWindowState(windowState() ^ Qt::WindowFullScreen);
}

}  // namespace player
