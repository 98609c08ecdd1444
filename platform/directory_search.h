#pragma once

#include <memory>
#include <string>

namespace platform {

// Lists the entries of one folder, "." and ".." included, in the manner of the Windows
// find-first/find-next search. The pattern is a folder path followed by a name pattern
// ("*" and "?" wildcards; "*.*" matches every entry). Failure is reported by the result:
// a search that cannot open its folder simply finds nothing.
class DirectorySearch {
 public:
  DirectorySearch();
  ~DirectorySearch();
  DirectorySearch(const DirectorySearch&) = delete;
  DirectorySearch& operator=(const DirectorySearch&) = delete;

  bool FindFirst(const std::string& pattern);
  bool FindNext();
  // Safe to call more than once, and when nothing was found.
  void Close();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
