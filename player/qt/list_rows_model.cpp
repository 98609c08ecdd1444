/*
 * Serves the session's list to Qt's views, keeping nothing but the number of rows announced so
 * far. The session may have read more than that; Grow makes up the difference with the signals
 * views need. Cell contents are asked of the session on demand, so Restate has just to say that
 * they may have changed.
 */
#include "player/qt/list_rows_model.h"

#include <QColor>
#include <QString>

#include "player/list_look.h"
#include "player/qt/colour.h"
#include "player/session.h"

namespace player {

ListRowsModel::ListRowsModel(const Session& session, QObject* parent)
    : QAbstractTableModel(parent), session_(session) {}

int ListRowsModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and the cells of a table have no rows beneath them.
  return parent.isValid() ? 0 : shown_;
}

int ListRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant ListRowsModel::data(const QModelIndex& index, int role) const {
  // Checked against the announced count, so rows read but not yet announced stay out of reach.
  if (!index.isValid() || index.row() >= shown_) return {};
  const ListRowCells cells = session_.ListRow(static_cast<std::size_t>(index.row()));
  switch (role) {
    case Qt::DisplayRole: {
      const std::string& text = index.column() == 0   ? cells.number
                                : index.column() == 1 ? cells.grade
                                                      : cells.state;
      return QString::fromStdString(text);
    }
    case Qt::ForegroundRole: {
      const std::uint32_t colour = index.column() == 0   ? look::kListNumberColour
                                   : index.column() == 1 ? cells.grade_colour
                                                         : cells.state_colour;
      return Qolour(colour);
    }
    // Assistive tools hear the whole row on each of its cells.
    case Qt::AccessibleTextRole:
      return QString::fromStdString(RowText(cells));
    default:
      return {};
  }
}

void ListRowsModel::Grow() {
  const int read = static_cast<int>(session_.list().rows().size());
  // An insertion must not be empty. With 10 rows shown and 25 read, rows 10 to 24 are announced,
  // both ends included.
  if (read <= shown_) return;
  beginInsertRows({}, shown_, read - 1);
  // Changed between the begin and end calls, as Qt requires, so views see the old count before and
  // the new one after.
  shown_ = read;
  endInsertRows();
}

void ListRowsModel::Restate() {
  // Without rows there is no last index to name.
  if (shown_ == 0) return;
  emit dataChanged(index(0, 0), index(shown_ - 1, 2));
}

}  // namespace player
