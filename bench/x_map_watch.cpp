/*
 * Reports when a top-level window whose title starts with a given text is mapped on an X display.
 * The constructor asks the root window for events about its children; the caller polls Fd() and
 * then calls SawMapOf, which drains the queue and carries the known titles and the expected frame
 * over to the next call. Without VOZZALINI_BENCH_XCB the methods are stubs and Usable() is false,
 * so callers check it first.
 */
#include "bench/x_map_watch.h"

#ifdef VOZZALINI_BENCH_XCB

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace bench {

MapWatcher::MapWatcher(const char* display) : connection_(xcb_connect(display, nullptr)) {
  if (xcb_connection_has_error(connection_)) return;
  root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
  net_wm_name_ = Atom("_NET_WM_NAME");
  utf8_string_ = Atom("UTF8_STRING");
  wm_check_ = Atom("_NET_SUPPORTING_WM_CHECK");
  xcb_flush(connection_);
}

MapWatcher::~MapWatcher() { xcb_disconnect(connection_); }

bool MapWatcher::Usable() const { return xcb_connection_has_error(connection_) == 0; }

int MapWatcher::Fd() const { return xcb_get_file_descriptor(connection_); }

bool MapWatcher::WindowManagerRunning() {
  auto* reply = xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, root_, wm_check_, XCB_ATOM_WINDOW, 0, 1),
      nullptr);
  // The property holds one 32-bit window id, so 4 bytes mean it is set; a missing one has length
  // 0.
  const bool running = reply != nullptr && xcb_get_property_value_length(reply) == 4;
  std::free(reply);
  return running;
}

bool MapWatcher::SawMapOf(const std::string& title) {
  bool seen = false;
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    // The top bit only marks events sent by another client: 147 & 127 is 19, a plain map event.
    const int type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event);
      if (!create->override_redirect) {
        // Subscribing before reading the title leaves no gap: a title set after the read arrives
        // as a property event.
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_, create->window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
        titles_[create->window] = TitleOf(create->window);
      }
    } else if (type == XCB_PROPERTY_NOTIFY) {
      const auto* property = reinterpret_cast<xcb_property_notify_event_t*>(event);
      if (property->atom == net_wm_name_ && titles_.contains(property->window)) {
        titles_[property->window] = TitleOf(property->window);
      }
    } else if (type == XCB_DESTROY_NOTIFY) {
      titles_.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
    } else if (type == XCB_MAP_NOTIFY) {
      const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
      // Either the frame noted below is mapped, or the window itself; rfind at position 0 is a
      // prefix test. The |= keeps an earlier hit while the rest of the queue is drained.
      seen |= map->window == frame_ ||
              (!map->override_redirect && KnownTitleOf(map->window).rfind(title, 0) == 0);
    } else if (type == XCB_REPARENT_NOTIFY) {
      const auto* reparent = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
      // A new parent other than the root is a window manager's frame, whose own map is then the
      // one to wait for.
      if (reparent->parent != root_ && KnownTitleOf(reparent->window).rfind(title, 0) == 0) {
        frame_ = reparent->parent;
      }
    }
    std::free(event);
  }
  // Forgotten after a hit, so that this frame can't count for the next program.
  if (seen) frame_ = XCB_WINDOW_NONE;
  return seen;
}

std::uint32_t MapWatcher::Atom(const char* name) {
  // The 0 creates the atom if no client has yet, so later comparisons hold.
  auto* reply = xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// Falls back on the last title recorded, as the window may be gone by the time its event is read.
std::string MapWatcher::KnownTitleOf(std::uint32_t window) {
  std::string title = TitleOf(window);
  if (title.empty()) {
    const auto known = titles_.find(window);
    if (known != titles_.end()) title = known->second;
  }
  return title;
}

std::string MapWatcher::TitleOf(std::uint32_t window) {
  // Reads at most 1024 four-byte units, 4096 bytes; a property of another type yields an empty
  // title.
  auto* reply = xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, net_wm_name_, utf8_string_, 0, 1024),
      nullptr);
  std::string title;
  if (reply != nullptr) {
    title.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                 static_cast<std::size_t>(xcb_get_property_value_length(reply)));
  }
  std::free(reply);
  return title;
}

}  // namespace bench

#else

namespace bench {

MapWatcher::MapWatcher(const char*) {}
MapWatcher::~MapWatcher() = default;
bool MapWatcher::Usable() const { return false; }
int MapWatcher::Fd() const { return -1; }
bool MapWatcher::WindowManagerRunning() { return false; }
bool MapWatcher::SawMapOf(const std::string&) { return false; }
std::uint32_t MapWatcher::Atom(const char*) { return 0; }
std::string MapWatcher::TitleOf(std::uint32_t) { return {}; }
std::string MapWatcher::KnownTitleOf(std::uint32_t) { return {}; }

}  // namespace bench

#endif
