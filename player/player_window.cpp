/*
 * Builds the window that shows a rebus, or the message for the problem met in its file, and
 * uncovers the solution on request. The constructor does most of the work from one WorkFile: it
 * fills both labels, decides whether there is a solution to reveal, and connects the button and
 * the keys. From then on the button's hidden state tells whether a reveal is still possible.
 */
#include "player/player_window.h"

#include <QColor>
#include <QKeySequence>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "dist/vozzalini.xpm"
#include "player/fit_label.h"

namespace player {
namespace {

const QColor kBackground(0x16, 0x2d, 0x4a);
const QColor kPuzzleColour(0xfb, 0xf6, 0xe9);
const QColor kSolutionColour(0xff, 0xc8, 0x57);
const QColor kMessageColour(0xb8, 0xc9, 0xdc);

// Changes one role in a copy of the widget's palette and sets the copy back, so the other roles
// keep their colours.
void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

}  // namespace

PlayerWindow::PlayerWindow(const WorkFile& work_file, QWidget* parent)
    : QWidget(parent),
      puzzle_(new FitLabel(this)),
      solution_(new FitLabel(this)),
      show_solution_(new QPushButton(QStringLiteral("MOSTRA SOLUZIONE"), this)) {
  setWindowTitle(QStringLiteral("Vozzalino - rebus"));
  setWindowIcon(QPixmap(vozzalini_xpm));
  setAccessibleName(QStringLiteral("Vozzalino"));
  setMinimumSize(320, 200);
  resize(960, 600);

  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kBackground);
  setPalette(palette);
  // Has Qt fill the window with the palette's Window colour even when a parent is given; a child
  // widget would otherwise show its parent's background.
  setAutoFillBackground(true);

  puzzle_->setObjectName(QStringLiteral("RebusText"));
  solution_->setObjectName(QStringLiteral("SolutionText"));
  show_solution_->setObjectName(QStringLiteral("ShowSolution"));

  const bool has_problem = work_file.problem != WorkFileProblem::kNone;
  const QString puzzle = QString::fromStdString(has_problem ? ProblemMessage(work_file.problem)
                                                            : work_file.rebus.puzzle);
  SetTextColour(puzzle_, has_problem ? kMessageColour : kPuzzleColour);
  puzzle_->SetFittedText(puzzle);
  // Screen readers read the label by its name, so the name carries the rebus itself.
  puzzle_->setAccessibleName(puzzle);

  SetTextColour(solution_, kSolutionColour);
  solution_->SetFittedText(QString::fromStdString(work_file.rebus.solution));
  // The text is ready from the start, but a hidden widget takes no room in the layout by default,
  // so the puzzle has that height until the reveal.
  solution_->hide();

  show_solution_->setAccessibleName(QStringLiteral("Mostra soluzione"));
  show_solution_->setAccessibleDescription(QStringLiteral("Mostra la soluzione del rebus"));
  show_solution_->setCursor(Qt::PointingHandCursor);
  show_solution_->setStyleSheet(QStringLiteral(
      "QPushButton { background: #ffc857; color: #162d4a; border: none; border-radius: 10px;"
      " padding: 14px 36px; font-family: 'Liberation Sans', 'DejaVu Sans', sans-serif;"
      " font-size: 22px; font-weight: bold; }"
      "QPushButton:hover { background: #ffd77f; }"
      "QPushButton:pressed { background: #e8b13f; }"
      "QPushButton:focus { outline: none; }"));
  // Decides both the button and the Space key, so a file with a problem or an empty solution
  // offers neither.
  const bool can_reveal =
      !has_problem && work_file.rebus.has_solution && !work_file.rebus.solution.empty();
  show_solution_->setVisible(can_reveal);
  connect(show_solution_, &QPushButton::clicked, this, &PlayerWindow::RevealSolution);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(40, 32, 40, 32);
  layout->setSpacing(24);
  // The stretches share the spare height 3 to 2 between puzzle and solution once both are shown;
  // the button, at 0, gets no share while they can take it.
  layout->addWidget(puzzle_, 3);
  layout->addWidget(solution_, 2);
  layout->addWidget(show_solution_, 0, Qt::AlignHCenter);

  if (can_reveal) {
    // A shortcut holds for the whole window by default, so Space need not find the focus on the
    // button.
    auto* space = new QShortcut(QKeySequence(Qt::Key_Space), this);
    connect(space, &QShortcut::activated, this, &PlayerWindow::RevealSolution);
  }
  // Alt+F4 is bound here too: without a window manager nobody else would honour it.
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::ALT | Qt::Key_F4)}) {
    auto* quit = new QShortcut(keys, this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
  }
  auto* full_screen = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
  connect(full_screen, &QShortcut::activated, this, &PlayerWindow::ToggleFullScreen);
}

void PlayerWindow::RevealSolution() {
  // Makes a second call do nothing, since Space stays connected after the reveal. isHidden is true
  // only after an explicit hide, not merely because the window is not on screen yet.
  if (show_solution_->isHidden()) return;
  show_solution_->hide();
  // Named only now, so that assistive technology cannot give the answer away early.
  solution_->setAccessibleName(solution_->text());
  solution_->show();
}

void PlayerWindow::ToggleFullScreen() {
  // The XOR keeps a maximized window maximized once it leaves full screen.
  setWindowState(windowState() ^ Qt::WindowFullScreen);
}

}  // namespace player
