/*
 * Draws the diagram and turns keys and clicks into calls on a game it refers to but does not own.
 * A resize computes the layout, which painting, hit testing and BoxRect then read. Once the game
 * has changed, Refresh repaints and informs assistive technology; Edited does the same and also
 * calls on_changed. Letters and Backspace go through Edited, cursor moves through Refresh alone.
 */
#include "player/qt/answer_boxes.h"

#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSizePolicy>

#include <algorithm>
#include <cstdint>

#include "player/player_look.h"
#include "player/qt/colour.h"
#include "player/qt/faces.h"
#include "rebus/letters.h"
#include "rebus/utf8.h"

namespace player {
namespace {

const QColor kBoxFill = Qolour(look::kBoxFill);
const QColor kLetterColour = Qolour(look::kLetterColour);
const QColor kGivenColour = Qolour(look::kGivenColour);
const QColor kCursorColour = Qolour(look::kCursorColour);
const QColor kSolvedFill = Qolour(look::kSolvedFill);
const QColor kSolvedLetter = Qolour(look::kSolvedLetter);
const QColor kMarkColour = Qolour(look::kMarkColour);

}  // namespace

AnswerBoxes::AnswerBoxes(RebusGame& game, QWidget* parent) : QWidget(parent), game_(game) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  // The size hint counts for nothing: the boxes are sized to the room the widget gets, not the
  // other way round.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  setCursor(Qt::IBeamCursor);
}

QRect AnswerBoxes::BoxRect(int box) const {
  // The cells hold marks as well as boxes, so a box number is not an index into them and has to be
  // searched for. A box without a cell gives an empty rectangle, which contains no point.
  for (const DiagramLayout::Cell& cell : layout_.cells) {
    if (cell.box == box) {
      return QRect(cell.x, cell.y, layout_.box_size, layout_.box_size);
    }
  }
  return {};
}

void AnswerBoxes::Refresh() {
  update();
  // Both events are sent whichever of the two changed, as callers do not say what they did.
  QAccessibleValueChangeEvent value(this, QString::fromStdString(game_.Text()));
  QAccessible::updateAccessibility(&value);
  QAccessibleTextCursorEvent cursor(this, game_.TextOffset(game_.cursor()));
  QAccessible::updateAccessibility(&cursor);
}

void AnswerBoxes::Edited() {
  Refresh();
  if (on_changed) on_changed();
}

void AnswerBoxes::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The layout is computed nowhere else, so it relies on the diagram staying the same between
  // resizes.
  layout_ = LayOutDiagram(game_.diagram(), width(), height(), look::kMaxBoxSize);
}

void AnswerBoxes::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const int size = layout_.box_size;
  painter.setFont(TextFont(font(), look::BoxLetterPixelSize(size)));
  const bool solved = game_.state() == GameState::kSolved;
  const int radius = look::BoxRadius(size);
  for (const DiagramLayout::Cell& cell : layout_.cells) {
    // A negative box number means the cell is a mark between boxes. It is drawn and left here,
    // before the number is used as an index into the game's boxes.
    if (cell.box < 0) {
      painter.setPen(kMarkColour);
      painter.drawText(QRect(cell.x, cell.y, layout_.mark_width, size), Qt::AlignCenter,
                       QString(QChar::fromLatin1(cell.mark)));
      continue;
    }
    const QRect rect = BoxRect(cell.box);
    const Box& box = game_.boxes()[static_cast<std::size_t>(cell.box)];
    // The cursor shows just while a key would act on it: with the keyboard here and the game
    // unfinished.
    const bool under_cursor = hasFocus() && !game_.finished() && cell.box == game_.cursor();
    painter.setPen(under_cursor ? QPen(kCursorColour, look::CursorPenWidth(size)) : Qt::NoPen);
    painter.setBrush(solved ? kSolvedFill : kBoxFill);
    // Drawn one pixel in from each edge, so a box of 40 pixels gets a shape of 38 and the outline
    // has some room inside its cell.
    painter.drawRoundedRect(QRectF(rect).adjusted(1, 1, -1, -1), radius, radius);
    if (box.letter == 0) continue;
    // Solved comes before given: once the answer is found, given letters lose their own colour,
    // and the underline below goes too.
    const QColor letter = solved ? kSolvedLetter : box.given ? kGivenColour : kLetterColour;
    painter.setPen(letter);
    painter.drawText(rect, Qt::AlignCenter,
                     QString::fromStdString(rebus::ToUtf8(std::u32string(1, box.letter))));
    if (box.given && !solved) {
      // Given letters are underlined as well as coloured, for those who cannot tell the colours.
      const int inset = look::GivenLineInset(size);
      painter.fillRect(
          QRect(rect.left() + inset,
                rect.top() + size - look::GivenLineRise(size) - look::kGivenLineWidth / 2,
                size - 2 * inset, look::kGivenLineWidth),
          letter);
    }
  }
}

void AnswerBoxes::keyPressEvent(QKeyEvent* event) {
  const bool word = event->modifiers() & Qt::ControlModifier;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (on_check) on_check();
      return;
    case Qt::Key_Backspace:
      game_.Backspace();
      Edited();
      return;
    case Qt::Key_Left:
      word ? game_.JumpWord(false) : game_.MoveBy(-1);
      Refresh();
      return;
    case Qt::Key_Right:
      word ? game_.JumpWord(true) : game_.MoveBy(1);
      Refresh();
      return;
    case Qt::Key_Home:
      game_.MoveTo(0);
      Refresh();
      return;
    case Qt::Key_End:
      game_.MoveTo(static_cast<int>(game_.boxes().size()) - 1);
      Refresh();
      return;
    default:
      break;
  }
  // The text of the event is used, not its key code, so the keyboard layout decides the letter. In
  // UTF-32 a character beyond the first plane still has size 1; a key that gives no text has size
  // 0.
  const std::u32string typed = event->text().toStdU32String();
  // The order matters: Type changes the game, so it runs last, and just for a single character
  // without Ctrl or Alt. Whatever is not taken goes to the base class, which leaves the event to
  // the parent widget.
  if (typed.size() != 1 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) ||
      !Type(typed[0])) {
    QWidget::keyPressEvent(event);
  }
}

bool AnswerBoxes::Type(char32_t c) {
  // A blank counts as accepted, so the key goes no further, but on_changed is not called for it as
  // it is for a letter.
  switch (game_.Type(c)) {
    case TypedChar::kRefused:
      return false;
    case TypedChar::kBlank:
      Refresh();
      return true;
    case TypedChar::kLetter:
      Edited();
      return true;
  }
  return false;
}

void AnswerBoxes::mousePressEvent(QMouseEvent* event) {
  for (const DiagramLayout::Cell& cell : layout_.cells) {
    // A click on a mark or between boxes matches nothing: the cursor stays where it was, yet the
    // widget still takes the keyboard below.
    if (cell.box >= 0 && BoxRect(cell.box).contains(event->position().toPoint())) {
      game_.MoveTo(cell.box);
      break;
    }
  }
  setFocus(Qt::MouseFocusReason);
  Refresh();
}

void AnswerBoxes::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The cursor outline depends on focus, so gaining or losing it needs a repaint though the game
  // is unchanged.
  update();
}

void AnswerBoxes::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace player
