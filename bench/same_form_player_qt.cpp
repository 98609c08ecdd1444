// The same-form floor of the player's start-up: the player's window with its own widgets
// (the fitted rebus, the grade's word, the answer boxes, the result, the hidden solution and
// reading, the helps, the tally and the hidden panel on reading), its title, icon, colours and
// chrome at the window's size, made in straight-line code. It reads the work file beside it
// and prepares the game, as the player must, and reads the bytes of the user's progress file
// bare, counting its lines for the tally, as the launcher's floor counts its folder bare; it
// reads the rebus under no convention, grades nothing, and parses and locks no record. What
// the player spends beyond this is its own.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "dist/vozzalini.xpm"
#include "player/player_look.h"
#include "player/qt/answer_boxes.h"
#include "player/qt/colour.h"
#include "player/qt/faces.h"
#include "player/qt/fit_label.h"
#include "player/qt/help_buttons.h"
#include "player/qt/reading_help_panel.h"
#include "player/qt/styles.h"
#include "player/rebus_game.h"
#include "player/work_file.h"
#include "rebus/rebus_file.h"

namespace {

using namespace player;

QLabel* Line(QWidget* page, std::uint32_t colour, int pixels) {
  auto* label = new QLabel(page);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  label->setFont(TextFont(label->font(), pixels));
  SetTextColour(label, colour);
  return label;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("same_form_player_qt"));
  const QString path =
      QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(kWorkFileName));
  const rebus::RebusFile work_file = ReadWorkFile(path.toStdString());
  Play play = PreparePlay(work_file.rebus);
  QFile record(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) +
               QStringLiteral("/vozzalini/progress.txt"));
  const QByteArray record_bytes =
      record.open(QIODevice::ReadOnly) ? record.readAll() : QByteArray();
  // Every line but the first and the last is a rebus.
  const qsizetype kept = std::max<qsizetype>(0, record_bytes.count('\n') - 2);
  std::optional<RebusGame> game = std::move(play.game);

  QWidget window;
  window.setWindowTitle(QStringLiteral("Same form player Qt"));
  window.setWindowIcon(QPixmap(vozzalini_xpm));
  window.setMinimumSize(look::kMinWidth, look::kMinHeight);
  window.resize(look::kWidth, look::kHeight);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qolour(look::kBackground));
  window.setPalette(palette);
  window.setAutoFillBackground(true);

  const double scale = look::ChromeScale(look::kWidth, look::kHeight);
  auto* page = new QWidget(&window);
  auto* puzzle = new FitLabel(page);
  SetTextColour(puzzle, look::kPuzzleColour);
  puzzle->SetFittedText(QString::fromStdString(play.puzzle));
  auto* grade = new QLabel(QStringLiteral("MEDIO"), page);
  grade->setTextFormat(Qt::PlainText);
  grade->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grade->setFont(TextFont(
      grade->font(), look::ChromePixels(look::kGradePixelSize, scale, look::kMinGradePixelSize)));
  AnswerBoxes* boxes = game ? new AnswerBoxes(*game, page) : nullptr;
  const int result_pixels =
      look::ChromePixels(look::kResultPixelSize, scale, look::kMinResultPixelSize);
  QLabel* result = Line(page, look::kProgressColour, result_pixels);
  auto* solution = new FitLabel(page);
  SetTextColour(solution, look::kSolutionColour);
  solution->hide();
  QLabel* reading =
      Line(page, look::kReadingColour,
           look::ChromePixels(look::kReadingPixelSize, scale, look::kMinResultPixelSize));
  reading->hide();
  auto* helps = new HelpButtons(page);
  helps->ShowGameHelps(game.has_value());
  QLabel* progress =
      Line(page, look::kProgressColour,
           look::ChromePixels(look::kProgressPixelSize, scale, look::kMinResultPixelSize));
  progress->setText(QStringLiteral("RISOLTI ") + QString::number(kept));

  auto* column = new QVBoxLayout(page);
  column->addWidget(puzzle, look::kPuzzleStretch);
  if (boxes != nullptr) column->addWidget(boxes, look::kBoxesStretch);
  column->addWidget(result);
  column->addWidget(solution, look::kSolutionStretch);
  column->addWidget(reading);
  column->addWidget(helps);
  column->addWidget(progress);
  auto* panel = new ReadingHelpPanel(&window);
  panel->hide();
  auto* pages = new QVBoxLayout(&window);
  pages->setContentsMargins(0, 0, 0, 0);
  pages->addWidget(page);
  pages->addWidget(panel);

  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    button->setStyleSheet(ButtonStyle(scale));
    KeyOf(button)->setStyleSheet(KeyStyle(scale));
  }
  const int side = look::ChromePixels(look::kMarginX, scale);
  const int top = look::ChromePixels(look::kMarginY, scale);
  const int spacing = look::ChromePixels(look::kSpacing, scale);
  column->setContentsMargins(side, top, side, top);
  column->setSpacing(spacing);
  helps->FitSpacing(scale);
  panel->Fit(scale, side, top, spacing);
  const QSize grade_size = grade->sizeHint();
  grade->setGeometry(look::kWidth - side - grade_size.width(), 0, grade_size.width(),
                     grade_size.height());
  if (boxes != nullptr) boxes->setFocus();
  // Maximised, as the launcher starts the player and as the player opens when not told.
  window.showMaximized();
  return application.exec();
}
