#pragma once

#include <cstdint>
#include <map>
#include <string>

struct xcb_connection_t;

namespace bench {

// Watches the root window of an X display for top-level windows being mapped. Under a window
// manager the program's window is put in a frame first, and the frame's mapping is the one
// that shows it. Without the X libraries at build time it is never usable.
class MapWatcher {
 public:
  // The display named, or DISPLAY's when none is.
  explicit MapWatcher(const char* display = nullptr);
  ~MapWatcher();
  MapWatcher(const MapWatcher&) = delete;
  MapWatcher& operator=(const MapWatcher&) = delete;

  bool Usable() const;
  // Readable when events have arrived, for a poll beside the programs watched.
  int Fd() const;

  // Whether a window manager has announced itself on the root window.
  bool WindowManagerRunning();

  // Handles what has arrived; true once a window whose title starts with `title` was mapped.
  bool SawMapOf(const std::string& title);

 private:
  std::uint32_t Atom(const char* name);
  std::string TitleOf(std::uint32_t window);
  // The title a window was last seen with: read as soon as it is set, since a program that
  // ends right after its first frame can take its window away before its map is handled.
  std::string KnownTitleOf(std::uint32_t window);

  xcb_connection_t* connection_ = nullptr;
  std::uint32_t root_ = 0;
  std::uint32_t net_wm_name_ = 0;
  std::uint32_t utf8_string_ = 0;
  std::uint32_t wm_check_ = 0;
  std::uint32_t frame_ = 0;
  std::map<std::uint32_t, std::string> titles_;
};

}  // namespace bench
