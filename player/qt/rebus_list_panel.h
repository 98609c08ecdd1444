#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QTableView;

namespace player {

class ListRowsModel;
class Session;

// I MIEI REBUS in the Qt player, shown over the rebus: its title, the data folder's rebuses in a
// table that takes the keyboard, the counts for each grade, and CHIUDI, as Escape does. It
// draws what the session has read and chosen.
class RebusListPanel : public QWidget {
 public:
  RebusListPanel(Session& session, QWidget* parent);

  // The table, which takes the keyboard when the panel opens.
  QTableView* rows() const { return view_; }
  // Sizes title, rows and margins to the window's scale.
  void Fit(double scale, int side, int top, int spacing);
  // The rows read since last drawn added, the counts and the choice as the session has them.
  void ShowRead();
  // Every row's state and the counts again: the record changed.
  void Restate();

  std::function<void()> on_close;
  // Enter or a double click on a row.
  std::function<void()> on_open;

 private:
  void ShowChoice();

  Session& session_;
  QLabel* title_;
  QTableView* view_;
  ListRowsModel* model_;
  QLabel* counts_;
};

}  // namespace player
