#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>

#include "platform/win32_subclass.h"
#include "player/list_look.h"
#include "player/win32/drawing.h"
#include "player/win32/player_window.h"
#include "player/win32/wide_text.h"

// I MIEI REBUS in the Win32 player: the panel over the rebus that lists every rebus of the data
// folder. The session reads the folder on a thread of its own; at each tick of a timer the window
// takes the rows read so far and puts them in its list box, so that it answers all along. Enter
// or a double click opens the chosen rebus.
namespace player::win32 {
namespace {

// The time one tick may spend putting rows in the list box, one row at least: a row may cost a
// millisecond where the system's calls are slow, and after the panel opens again on a list read
// before, thousands wait at once.
constexpr std::chrono::milliseconds kFillBudget{10};

}  // namespace

void PlayerWindow::CreateList() {
  list_title_ =
      CreateControl(L"STATIC", Widen(look::kListTitle), SS_CENTER | SS_NOPREFIX, kListTitleId);
  list_view_ = std::make_unique<RebusListView>(window_, kListRowsId);
  list_rows_ = list_view_->handle();
  list_counts_ = CreateControl(L"STATIC", L"", SS_CENTER | SS_NOPREFIX, kListCountsId);
  list_close_ =
      CreateControl(L"BUTTON", Widen(look::kCloseCaption), BS_OWNERDRAW | WS_TABSTOP, kListCloseId);
  list_close_key_ = CreateControl(L"STATIC", Widen(kCloseKeyName), SS_OWNERDRAW, kListCloseKeyId);
  platform::Subclass(list_close_, ButtonProc, reinterpret_cast<LONG_PTR>(this));
}

void PlayerWindow::ToggleList() {
  if (window_ == nullptr) return;
  if (session_.ListOpen()) {
    CloseList();
    return;
  }
  if (list_view_ == nullptr) {
    // Made the first time it opens, and fitted with the rest: the first frame has no use for it.
    CreateList();
    chrome_step_ = -1;
    LayOut();
  }
  focus_before_help_ = FocusBeforePanel();
  session_.OpenList();
  // The rows' states are the record's as it stands now: the box is filled afresh, from the
  // first tick on, so that the key that opened the panel only shows it.
  list_view_->Clear();
  filling_list_ = true;
  ShowListCounts();
  ShowParts();
  SetFocus(list_rows_);
  SetTimer(window_, kListRowsId, look::kListTakeMilliseconds, nullptr);
}

void PlayerWindow::CloseList() {
  if (window_ == nullptr || !session_.ListOpen()) return;
  session_.CloseList();
  KillTimer(window_, kListRowsId);
  filling_list_ = false;
  ShowParts();
  GiveFocusBack();
}

void PlayerWindow::FillList() {
  if (window_ == nullptr || !session_.ListOpen()) {
    KillTimer(window_, kListRowsId);
    filling_list_ = false;
    return;
  }
  const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  const bool reading = session_.ReadList();
  const std::size_t read = session_.list().rows().size();
  const std::size_t shown = list_view_->size();
  std::size_t end = shown;
  if (end < read) {
    list_view_->Hold(true);
    do {
      list_view_->Add(RowText(session_.ListRow(end++)));
    } while (end < read && std::chrono::steady_clock::now() - start < kFillBudget);
    list_view_->Hold(false);
  }
  const std::optional<std::size_t> chosen = session_.list().Chosen();
  if (chosen && *chosen < end) list_view_->Choose(static_cast<int>(*chosen));
  ShowListCounts();
  filling_list_ = reading || end < read;
  if (!filling_list_) KillTimer(window_, kListRowsId);
}

void PlayerWindow::ShowListCounts() {
  SetWindowTextW(list_counts_, Widen(session_.ListCounts()).c_str());
  // Laid out again only when the counts take another number of lines.
  RECT counts;
  GetClientRect(list_counts_, &counts);
  if (WrappedHeight(list_counts_, list_counts_font_, counts.right) == counts.bottom) return;
  RECT client;
  GetClientRect(window_, &client);
  LayOutList(client);
}

void PlayerWindow::OpenChosen() {
  if (window_ == nullptr || !session_.ListOpen()) return;
  if (session_.PressOpenChosen()) {
    Rebuild();
    return;
  }
  // A row with nothing to open leaves the panel as it is; a failed copy closed it, and the
  // sentence under the boxes says why.
  if (session_.ListOpen()) return;
  KillTimer(window_, kListRowsId);
  filling_list_ = false;
  ShowParts();
  GiveFocusBack();
  ShowOutcome();
}

void PlayerWindow::LayOutList(const RECT& client) {
  const RECT room = PlacePanelFrame(list_title_, list_close_, list_close_key_, client);
  const int width = room.right - room.left;
  const int counts_height = WrappedHeight(list_counts_, list_counts_font_, width);
  const int counts_top =
      std::max(static_cast<int>(room.top), static_cast<int>(room.bottom) - counts_height);
  MoveWindow(list_counts_, room.left, counts_top, width, counts_height, TRUE);
  MoveWindow(list_rows_, room.left, room.top, width,
             std::max(0, counts_top - Chrome(look::kSpacing) - static_cast<int>(room.top)), TRUE);
}

}  // namespace player::win32
