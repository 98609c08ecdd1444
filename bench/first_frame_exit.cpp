// Preloaded into both programs the start-up benchmark times, which are themselves left
// untouched: the first frame a window hands to the screen ends the program, so its life is
// exactly "started until shown". A widget's show event (where the launcher counts) comes
// before that frame, so the frame already holds the count.
#include <dlfcn.h>
#include <unistd.h>

#include <QBackingStore>

#include "bench/first_frame_exit.h"

void QBackingStore::flush(const QRegion& region, QWindow* window, const QPoint& offset) {
  using Flush = void (*)(QBackingStore*, const QRegion&, QWindow*, const QPoint&);
  static const auto real = reinterpret_cast<Flush>(
      dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
  if (real == nullptr) _exit(bench::kNoFrameExitCode);
  real(this, region, window, offset);
  _exit(bench::kFirstFrameExitCode);
}
