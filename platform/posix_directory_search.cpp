/*
 * Walks one folder for entries whose names match a wildcard pattern. FindFirst splits the pattern,
 * opens the folder and hands over to FindNext, which reads on from where the directory stream
 * stands until a name fits.
 */
#include <dirent.h>
#include <fnmatch.h>

#include <string>

#include "platform/directory_search.h"

namespace platform {

struct DirectorySearch::State {
  DIR* dir = nullptr;
  std::string name_pattern;
  bool every_entry = false;
};

DirectorySearch::DirectorySearch() : state_(std::make_unique<State>()) {}

DirectorySearch::~DirectorySearch() { Close(); }

bool DirectorySearch::FindFirst(const std::string& pattern) {
  Close();
  const auto slash = pattern.rfind('/');
  // A pattern without a folder searches the current one, as the Windows search does.
  const std::string folder = slash == std::string::npos ? "." : pattern.substr(0, slash + 1);
  state_->name_pattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
  if (state_->name_pattern.empty()) return false;
  // To fnmatch, "*.*" would demand a dot in the name. Both forms skip the matching instead, and so
  // also let through names with a leading dot, "." and ".." included.
  state_->every_entry = state_->name_pattern == "*.*" || state_->name_pattern == "*";
  state_->dir = opendir(folder.c_str());
  if (state_->dir == nullptr) return false;
  return FindNext();
}

bool DirectorySearch::FindNext() {
  if (state_->dir == nullptr) return false;
  while (const dirent* entry = readdir(state_->dir)) {
    if (state_->every_entry ||
        fnmatch(state_->name_pattern.c_str(), entry->d_name, FNM_PERIOD) == 0) {
      return true;
    }
  }
  return false;
}

void DirectorySearch::Close() {
  if (state_ && state_->dir != nullptr) {
    closedir(state_->dir);
    state_->dir = nullptr;
  }
}

}  // namespace platform
