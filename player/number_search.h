#pragma once

#include <optional>
#include <string>

namespace player {

// The files of the data folder looked at in one step of the search: a few milliseconds of the
// window's thread even where a file's size takes long to ask for.
inline constexpr int kFilesPerSearchStep = 32;

// Which numbered file of the data folder the work file is a copy of: the launcher copies one
// over it, byte for byte, and says nothing else. A file's size is asked before its bytes are
// read, so most files are never opened.
class NumberSearch {
 public:
  // install_dir holds the player and its data folder, and ends in the path separator.
  NumberSearch(std::string install_dir, std::string work_bytes);

  // Whether the file of that number holds the work file's bytes.
  bool Matches(int number) const;
  // Looks at the next files in the order of their numbers, up to the first number with no
  // file; false once there is nothing more to look at, found or not.
  bool Step();
  std::optional<int> found() const { return found_; }

 private:
  bool SameBytes(const std::string& path) const;

  std::string install_dir_;
  std::string work_bytes_;
  int next_ = 1;
  bool done_ = false;
  std::optional<int> found_;
};

}  // namespace player
