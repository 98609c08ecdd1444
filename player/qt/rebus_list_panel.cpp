/*
 * Shows the session's list of rebuses as a table with its counts below, and keeps the table's
 * current row and the session's choice in step. A row picked in the table goes to the session
 * through currentRowChanged; a choice held by the session comes back through ShowChoice. ShowRead
 * takes in what has been read so far and can be called again as more arrives, while Restate also
 * renews what is already shown. The panel keeps a reference to the session, which must outlive it.
 */
#include "player/qt/rebus_list_panel.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QTableView>
#include <QVBoxLayout>

#include "player/list_look.h"
#include "player/qt/colour.h"
#include "player/qt/faces.h"
#include "player/qt/help_buttons.h"
#include "player/qt/list_rows_model.h"
#include "player/qt/styles.h"
#include "player/session.h"

namespace player {

RebusListPanel::RebusListPanel(Session& session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      title_(new QLabel(QString::fromUtf8(look::kListTitle), this)),
      view_(new QTableView(this)),
      model_(new ListRowsModel(session, view_)),
      counts_(new QLabel(this)) {
  setObjectName(QStringLiteral("ListPanel"));
  title_->setObjectName(QStringLiteral("ListTitle"));
  title_->setAlignment(Qt::AlignCenter);
  title_->setTextFormat(Qt::PlainText);
  SetTextColour(title_, look::kHelpTitleColour);

  view_->setObjectName(QStringLiteral("ListRows"));
  view_->setModel(model_);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table instead of stepping from cell to cell; the arrow keys still move between
  // rows.
  view_->setTabKeyNavigation(false);
  view_->setShowGrid(false);
  view_->setWordWrap(false);
  view_->setFrameShape(QFrame::NoFrame);
  view_->horizontalHeader()->hide();
  view_->verticalHeader()->hide();
  // Rows of one height, set rather than measured: ten thousand rows are never measured.
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The last column takes the width that the fixed ones leave, so Fit sets only columns 0 and 1.
  view_->horizontalHeader()->setStretchLastSection(true);
  view_->setAccessibleName(QString::fromUtf8(look::kListRowsName));
  view_->setAccessibleDescription(QString::fromUtf8(look::kListRowsDescription));
  QPalette palette = view_->palette();
  palette.setColor(QPalette::Base, Qolour(look::kBackground));
  palette.setColor(QPalette::Text, Qolour(look::kPuzzleColour));
  palette.setColor(QPalette::Highlight, Qolour(look::kListChosenFill));
  palette.setColor(QPalette::HighlightedText, Qolour(look::kPuzzleColour));
  view_->setPalette(palette);
  // Connected after setModel, which gives the view a new selection model; a connection made
  // earlier would listen to the old one.
  connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            // With no current row the index is invalid and its row is -1, which the cast would
            // turn into a huge row number.
            if (current.isValid()) session_.ChooseListRow(static_cast<std::size_t>(current.row()));
          });
  // Enter on the chosen row, or a double click on one.
  connect(view_, &QAbstractItemView::activated, this, [this] { on_open(); });

  counts_->setObjectName(QStringLiteral("ListCounts"));
  counts_->setAlignment(Qt::AlignCenter);
  counts_->setWordWrap(true);
  counts_->setTextFormat(Qt::PlainText);
  SetTextColour(counts_, look::kListCountsColour);

  auto* column = new QVBoxLayout(this);
  column->addWidget(title_);
  column->addWidget(view_, 1);
  column->addWidget(counts_);
  column->addLayout(CloseRow(this, "ListClose", [this] { on_close(); }));
  // Rows the session already holds appear at once, with the counts and the choice.
  ShowRead();
}

void RebusListPanel::Fit(double scale, int side, int top, int spacing) {
  layout()->setContentsMargins(side, top, side, top);
  layout()->setSpacing(spacing);
  title_->setFont(TextFont(
      font(), look::ChromePixels(look::kHelpTitlePixelSize, scale, look::kMinResultPixelSize)));
  counts_->setFont(TextFont(
      font(), look::ChromePixels(look::kListCountsPixelSize, scale, look::kMinResultPixelSize)));
  const int pixels =
      look::ChromePixels(look::kListRowPixelSize, scale, look::kMinHelpTextPixelSize);
  view_->setFont(TextFont(font(), pixels));
  const int padding = look::ChromePixels(look::kListRowPadding, scale, 1);
  // The height comes from the font just set on the view, so the font must be set first. A font 20
  // pixels high with a padding of 4 gives rows of 28.
  view_->verticalHeader()->setDefaultSectionSize(QFontMetrics(view_->font()).height() +
                                                 2 * padding);
  const int scroll = look::ChromePixels(look::kListScrollWidth, scale, 6);
  // The handle's rounding and least height follow the bar's width: a bar 10 pixels wide gets a
  // radius of 5 and a handle at least 20 high, so it stays easy to grab in a long list.
  view_->setStyleSheet(
      QStringLiteral("QScrollBar:vertical { background: %1; width: %2px; margin: 0; }"
                     "QScrollBar::handle:vertical { background: %3; border-radius: %4px;"
                     " min-height: %5px; }"
                     "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                     "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {"
                     " background: none; }")
          .arg(Css(look::kBackground))
          .arg(scroll)
          .arg(Css(look::kListScrollColour))
          .arg(scroll / 2)
          .arg(2 * scroll));
  // Widths are multiples of the row font's pixel size, so the columns grow with their text: 4 ems
  // at 18 pixels would be 72.
  view_->setColumnWidth(0, look::kListNumberColumnEms * pixels);
  view_->setColumnWidth(1, look::kListGradeColumnEms * pixels);
}

// The model grows before the choice is shown, because the chosen row may be among those just
// added.
void RebusListPanel::ShowRead() {
  model_->Grow();
  const QString counts = QString::fromStdString(session_.ListCounts());
  counts_->setText(counts);
  counts_->setAccessibleName(counts);
  ShowChoice();
}

void RebusListPanel::Restate() {
  model_->Restate();
  ShowRead();
}

// Does nothing without a choice or when the table is already on it, so rows arriving later do not
// pull the view back from where the user has scrolled. Otherwise, with row 7 chosen and none
// current, -1 differs from 7 and the table moves there. That move also fires currentRowChanged,
// which hands the session the same row 7 again.
void RebusListPanel::ShowChoice() {
  const std::optional<std::size_t> chosen = session_.list().Chosen();
  if (!chosen || view_->currentIndex().row() == static_cast<int>(*chosen)) return;
  const QModelIndex row = model_->index(static_cast<int>(*chosen), 0);
  view_->setCurrentIndex(row);
  view_->scrollTo(row, QAbstractItemView::PositionAtCenter);
}

}  // namespace player
