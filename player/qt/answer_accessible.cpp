/*
 * Presents the letter boxes to Qt's accessibility layer as a text field. The adapter keeps no text
 * of its own: it reads the game behind the boxes at the time of the query, and converts between
 * boxes and text offsets with the game's TextOffset. A cursor move goes to the game first and then
 * through Refresh, which repaints and announces it. The factory at the end makes an adapter for
 * AnswerBoxes and declines other objects.
 */
#include "player/qt/answer_accessible.h"

#include <QAccessibleWidget>
#include <QString>

#include "player/qt/answer_boxes.h"

namespace player {
namespace {

class AnswerAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AnswerAccessible(AnswerBoxes* boxes)
      : QAccessibleWidget(boxes, QAccessible::EditableText), boxes_(boxes) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast comes before the conversion to void*, since the text interface is the second base
    // and its address is not that of the whole object.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Text();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !boxes_->game().finished();
    state.readOnly = boxes_->game().finished();
    state.focusable = true;
    return state;
  }

  // The text interface: one line of boxes, no selection.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return boxes_->game().TextOffset(boxes_->game().cursor()); }
  void setCursorPosition(int position) override {
    const RebusGame& game = boxes_->game();
    // Searched from the last box down, so an offset between two boxes goes to the one before it:
    // with boxes at offsets 0, 1 and 3, position 2 moves to box 1. A position before the first box
    // moves nothing.
    for (int box = static_cast<int>(game.boxes().size()) - 1; box >= 0; --box) {
      if (game.TextOffset(box) <= position) {
        boxes_->game().MoveTo(box);
        boxes_->Refresh();
        return;
      }
    }
  }
  QString text(int start, int end) const override { return Text().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Text().size()); }
  QRect characterRect(int offset) const override {
    const RebusGame& game = boxes_->game();
    for (int box = 0; box < static_cast<int>(game.boxes().size()); ++box) {
      // An exact match, unlike setCursorPosition: an offset where no box starts gets an empty
      // rectangle.
      if (game.TextOffset(box) == offset) {
        const QRect rect = boxes_->BoxRect(box);
        return QRect(boxes_->mapToGlobal(rect.topLeft()), rect.size());
      }
    }
    return {};
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = boxes_->mapFromGlobal(point);
    const RebusGame& game = boxes_->game();
    for (int box = 0; box < static_cast<int>(game.boxes().size()); ++box) {
      if (boxes_->BoxRect(box).contains(local)) return game.TextOffset(box);
    }
    return -1;
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

 private:
  QString Text() const { return QString::fromStdString(boxes_->game().Text()); }

  AnswerBoxes* boxes_;
};

}  // namespace

// The boxes declare no meta-object of their own, so the class name would say only "QWidget".
QAccessibleInterface* AnswerAccessibleFactory(const QString& /*class_name*/, QObject* object) {
  auto* boxes = dynamic_cast<AnswerBoxes*>(object);
  // A null answer lets Qt go on to its other factories.
  return boxes == nullptr ? nullptr : new AnswerAccessible(boxes);
}

}  // namespace player
