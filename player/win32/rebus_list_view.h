#pragma once

#include <windows.h>

#include <cstddef>

#include "player/list_texts.h"

namespace player::win32 {

// The list of the data folder's rebuses in I MIEI REBUS: a list box of the system's, drawn by
// its owner in the player's font and colours, so that its keys (the arrows, the page keys, Home
// and End), its scrolling, its double click and what screen readers read of it are those of
// every list box. Each row's text is the row whole, as assistive tools read it; the owner
// passes on its WM_DRAWITEM with the row's cells as the record stands.
class RebusListView {
 public:
  // Created hidden, as a child of parent that Tab stops at, after a hidden label with its name.
  RebusListView(HWND parent, int id);
  ~RebusListView();
  RebusListView(const RebusListView&) = delete;
  RebusListView& operator=(const RebusListView&) = delete;

  HWND handle() const { return window_; }
  // Sizes the font and the rows to the window's chrome scale, on a screen of dpi dots per inch.
  void Fit(double scale, int dpi);
  void Clear();
  std::size_t size() const;
  // A row at the end, read by assistive tools as text.
  void Add(const std::string& text);
  // Drawn once after a batch of rows rather than once a row.
  void Hold(bool held);
  // The row chosen, or -1 for none; Choose scrolls it into view.
  int Chosen() const;
  void Choose(int row);
  void Draw(const DRAWITEMSTRUCT& item, const ListRowCells& cells) const;

 private:
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  int padding_ = 0;
  int em_ = 0;
};

}  // namespace player::win32
