#pragma once

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "player/rebus_list.h"

namespace player {

// The data folder's list read on a thread of its own: grading a rebus runs the reader, which
// may take tens of milliseconds for one file, so no window's thread could read a file and
// still answer at once. The window's thread only takes the rows read so far.
class ListReader {
 public:
  // Starts reading at once, or once start is ready when it is given (tests hold the reading so,
  // to see the window go on without it); install_dir as RebusList's.
  explicit ListReader(std::string install_dir, std::shared_future<void> start = {});
  // Stops after the file being read, and waits for that.
  ~ListReader();
  ListReader(const ListReader&) = delete;
  ListReader& operator=(const ListReader&) = delete;

  // The rows read since the last call, in order; done becomes true once the last has been
  // taken.
  std::vector<ListedRebus> Take(bool& done);

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace player
