// One of two players writing the same record at once: opens and solves its own rebuses one
// after the other, saving after each, as the player does after every check.
// Arguments: the data folder, the first key (decimal), how many rebuses.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "player/progress_store.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const std::string folder = argv[1];
  const player::RebusKey first = std::strtoull(argv[2], nullptr, 10);
  const int count = std::atoi(argv[3]);
  player::ProgressStore store(folder);
  for (int i = 0; i < count; ++i) {
    const player::RebusKey key = first + static_cast<player::RebusKey>(i);
    store.Opened(key);
    store.Keep(key, {U"AB", {}});
    if (!store.Save()) return 1;
    store.Solved(key, i % 3);
    if (!store.Save()) return 1;
  }
  if (!store.TakeStatus().empty()) return 3;
  return 0;
}
