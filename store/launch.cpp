/*
 * Replaces one file with a copy of another, in chunks of at most 64 KiB, and starts the player
 * program.
 */
#include "store/launch.h"

#include <algorithm>
#include <vector>

#include "platform/file_stream.h"
#include "platform/process.h"

namespace store {

void CopyFileStreamed(const std::string& Source, const std::string& Dest) {
  // The source is opened first, so a missing rebus never touches the work file.
  platform::InputFile source(Source);
  platform::ReplacementFile dest(Dest);
  std::uint64_t remaining = source.Size();
  // An empty source gives an empty buffer, which does no harm since the loop then never runs.
  std::vector<char> buffer(std::min<std::uint64_t>(remaining, 64 * 1024));
  while (remaining > 0) {
    const auto chunk = static_cast<std::size_t>(std::min<std::uint64_t>(remaining, buffer.size()));
    source.ReadExact(buffer.data(), chunk);
    dest.Write(buffer.data(), chunk);
    remaining -= chunk;
  }
  // Comes after the last chunk, so an unfinished copy is never committed.
  dest.Commit();
}

void StartPlayer(const std::string& player_path, platform::WindowHandle owner) {
  if (player_path.empty()) return;
  platform::StartProgram(player_path, platform::ShowState::Maximized, owner);
}

}  // namespace store
