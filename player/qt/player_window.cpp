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

#include <cstdint>
#include <utility>

#include "dist/vozzalini.xpm"
#include "player/player_look.h"
#include "player/qt/answer_accessible.h"
#include "player/qt/answer_boxes.h"
#include "player/qt/fit_label.h"
#include "player/rebus_screen.h"

namespace player {
namespace {

QColor Qolour(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

const QString kFaces = QStringLiteral("'Liberation Sans', 'DejaVu Sans', sans-serif");

QString Css(std::uint32_t rgb) { return Qolour(rgb).name(); }

QString ButtonStyle(double scale) {
  return QStringLiteral(
             "QPushButton { background: %5; color: %6; border: none; border-radius: %1px;"
             " padding: %2px %3px; font-family: %9;"
             " font-size: %4px; font-weight: bold; }"
             "QPushButton:hover { background: %7; }"
             "QPushButton:pressed { background: %8; }"
             "QPushButton:focus { outline: none; border: %10px solid %11; }")
      .arg(look::ChromePixels(look::kButtonRadius, scale, 3))
      .arg(look::ChromePixels(look::kButtonPaddingY, scale, 3))
      .arg(look::ChromePixels(look::kButtonPaddingX, scale, 4))
      .arg(look::ChromePixels(look::kButtonPixelSize, scale, 10))
      .arg(Css(look::kButtonColour), Css(look::kButtonTextColour), Css(look::kButtonHoverColour),
           Css(look::kButtonPressedColour), kFaces)
      .arg(look::kFocusBorder)
      .arg(Css(look::kFocusColour));
}

QString KeyStyle(double scale) {
  return QStringLiteral(
             "QLabel { color: %5; border: %6px solid %7; border-radius: %1px;"
             " padding: %2px %3px; font-family: %8;"
             " font-size: %4px; font-weight: bold; }")
      .arg(look::ChromePixels(look::kKeyRadius, scale, 3))
      .arg(look::ChromePixels(look::kKeyPaddingY, scale, 1))
      .arg(look::ChromePixels(look::kKeyPaddingX, scale, 2))
      .arg(look::ChromePixels(look::kKeyPixelSize, scale, 10))
      .arg(Css(look::kKeyColour))
      .arg(look::kKeyBorder)
      .arg(Css(look::kKeyBorderColour), kFaces);
}

void SetTextColour(QWidget* widget, std::uint32_t rgb) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, Qolour(rgb));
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
QPushButton* AddHelpButton(QHBoxLayout* row, QWidget* parent, const char* caption, const char* key,
                           const char* name, const char* description) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setCursor(Qt::PointingHandCursor);
  // Clicks leave the keyboard in the boxes; Tab still reaches the button.
  button->setFocusPolicy(Qt::TabFocus);
  // Enter presses the button that has the keyboard, as Space does.
  button->setAutoDefault(true);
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

  setWindowTitle(QString::fromUtf8(look::kWindowTitle));
  setWindowIcon(QPixmap(vozzalini_xpm));
  setAccessibleName(QStringLiteral("Vozzalino"));
  setMinimumSize(look::kMinWidth, look::kMinHeight);
  resize(look::kWidth, look::kHeight);

  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qolour(look::kBackground));
  setPalette(palette);
  setAutoFillBackground(true);

  puzzle_->setObjectName(QStringLiteral("RebusText"));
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

  solution_text_ = QString::fromStdString(screen.solution);
  SetTextColour(solution_, look::kSolutionColour);
  solution_->SetFittedText(solution_text_);
  solution_->hide();

  auto* help_row = new QHBoxLayout(helps_);
  help_row->setContentsMargins(0, 0, 0, 0);
  help_row->addStretch();
  help_ = AddHelpButton(help_row, helps_, look::kHelpCaption, kHelpKeyName, "Help",
                        look::kHelpDescription);
  show_solution_ = AddHelpButton(help_row, helps_, look::kShowSolutionCaption, kShowKeyName,
                                 "ShowSolution", look::kShowSolutionDescription);
  help_->setAccessibleName(QString::fromUtf8(look::kHelpName));
  show_solution_->setAccessibleName(QString::fromUtf8(look::kShowSolutionName));
  help_row->addStretch();
  connect(help_, &QPushButton::clicked, this, &PlayerWindow::RevealLetter);
  connect(show_solution_, &QPushButton::clicked, this, &PlayerWindow::RevealSolution);

  auto* layout = new QVBoxLayout(this);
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
  const double scale = look::ChromeScale(width(), height());
  // Style sheets are costly to apply, so only a visible change of size applies them again.
  const int step = static_cast<int>(scale * 20);
  if (step == chrome_step_) return;
  chrome_step_ = step;
  for (QPushButton* button : {help_, show_solution_}) button->setStyleSheet(ButtonStyle(scale));
  for (QLabel* key : helps_->findChildren<QLabel*>()) key->setStyleSheet(KeyStyle(scale));
  result_->setFont(MessageFont(
      font(), look::ChromePixels(look::kResultPixelSize, scale, look::kMinResultPixelSize)));
  if (layout() != nullptr) {
    const int side = look::ChromePixels(look::kMarginX, scale);
    const int top = look::ChromePixels(look::kMarginY, scale);
    layout()->setContentsMargins(side, top, side, top);
    layout()->setSpacing(look::ChromePixels(look::kSpacing, scale));
  }
  helps_->layout()->setSpacing(look::ChromePixels(look::kHelpSpacing, scale));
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
