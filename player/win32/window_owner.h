#pragma once

#include "platform/win32_window_class.h"

// The player's windows are made and routed as the launcher's: each of its classes is
// registered once, and each window's messages go to the object it belongs to, which befriends
// platform::RouteToOwner for its type and gives it Attach, OnMessage and Detach.
namespace player::win32 {

using platform::RegisterWindowClass;
using platform::RouteToOwner;

}  // namespace player::win32
