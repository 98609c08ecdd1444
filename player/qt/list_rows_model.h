#pragma once

#include <QAbstractTableModel>

namespace player {

class Session;

// The rows of I MIEI REBUS as Qt's views take them: the number, the grade and the state, each
// in its colour, as the session has read them so far.
class ListRowsModel : public QAbstractTableModel {
 public:
  ListRowsModel(const Session& session, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // The rows the session read since, added at the end.
  void Grow();
  // Every row drawn again, as the record stands now.
  void Restate();

 private:
  const Session& session_;
  int shown_ = 0;
};

}  // namespace player
