/*
 * Runs a RebusList on a background thread and hands its rows over through a state both sides share
 * under a mutex, which Take empties.
 */
#include "player/list_reader.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace player {

struct ListReader::Shared {
  std::mutex mutex;
  std::vector<ListedRebus> fresh;
  bool done = false;
  std::atomic<bool> stop{false};
};

ListReader::ListReader(std::string install_dir, std::shared_future<void> start)
    : shared_(std::make_shared<Shared>()) {
  thread_ = std::thread([shared = shared_, install_dir = std::move(install_dir),
                         start = std::move(start)] {
    if (start.valid()) start.wait();
    RebusList list(install_dir);
    std::size_t handed = 0;
    bool more = true;
    while (more && !shared->stop) {
      more = list.Step();
      // Taken after the step, so a slow file never holds up Take. Rows and done change under one
      // lock, so done is seen only together with the last rows.
      const std::lock_guard<std::mutex> lock(shared->mutex);
      shared->fresh.insert(shared->fresh.end(), list.rows().begin() + handed, list.rows().end());
      handed = list.rows().size();
      shared->done = !more;
    }
  });
}

ListReader::~ListReader() {
  shared_->stop = true;
  thread_.join();
}

std::vector<ListedRebus> ListReader::Take(bool& done) {
  const std::lock_guard<std::mutex> lock(shared_->mutex);
  done = shared_->done;
  return std::exchange(shared_->fresh, {});
}

}  // namespace player
