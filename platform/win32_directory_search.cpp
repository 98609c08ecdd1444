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
  Close();
  // Without the short names, which nothing here reads, and in large batches: a folder of
  // thousands of rebuses is listed in fewer trips to the file system.
  state_->handle = FindFirstFileExA(pattern.c_str(), FindExInfoBasic, &state_->entry,
                                    FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  return state_->handle != INVALID_HANDLE_VALUE;
}

bool DirectorySearch::FindNext() {
  if (state_->handle == INVALID_HANDLE_VALUE) return false;
  return FindNextFileA(state_->handle, &state_->entry) != 0;
}

void DirectorySearch::Close() {
  if (state_ && state_->handle != INVALID_HANDLE_VALUE) {
    FindClose(state_->handle);
    state_->handle = INVALID_HANDLE_VALUE;
  }
}

}  // namespace platform
