/*
 * Hands the wildcard search to the system through one find handle, with the latest entry kept
 * beside it. An invalid handle means no search is open, and FindNext then finds nothing.
 */
#include <windows.h>

#include "platform/directory_search.h"

namespace platform {

// The system's own search: its wildcards, its "." and "..", its order.
struct DirectorySearch::State {
  HANDLE handle = INVALID_HANDLE_VALUE;
  WIN32_FIND_DATAA entry{};
};

DirectorySearch::DirectorySearch() : state_(std::make_unique<State>()) {}

DirectorySearch::~DirectorySearch() { Close(); }

bool DirectorySearch::FindFirst(const std::string& pattern) {
  // Ends a search still open, whose handle would otherwise be lost below.
  Close();
  state_->handle = FindFirstFileA(pattern.c_str(), &state_->entry);
  return state_->handle != INVALID_HANDLE_VALUE;
}

bool DirectorySearch::FindNext() {
  if (state_->handle == INVALID_HANDLE_VALUE) return false;
  return FindNextFileA(state_->handle, &state_->entry) != 0;
}

void DirectorySearch::Close() {
  if (state_ && state_->handle != INVALID_HANDLE_VALUE) {
    FindClose(state_->handle);
    // Makes a further Close, such as the destructor's, do nothing.
    state_->handle = INVALID_HANDLE_VALUE;
  }
}

}  // namespace platform
