#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Every failure the program can meet travels as this exception, carrying one of the
// fixed English messages the user sees in the failure box.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

inline Failure CannotOpenFile(const std::string& path) {
  return Failure("Cannot open file " + path);
}
inline Failure CannotCreateFile(const std::string& path) {
  return Failure("Cannot create file " + path);
}
inline Failure StreamReadError() { return Failure("Stream read error"); }
inline Failure StreamWriteError() { return Failure("Stream write error"); }
inline Failure CannotStartProgram(const std::string& path) {
  return Failure("Cannot start program " + path);
}
inline Failure CannotCreateFolder(const std::string& path) {
  return Failure("Cannot create folder " + path);
}
inline Failure CannotLockFile(const std::string& path) {
  return Failure("Cannot lock file " + path);
}
inline Failure CannotMoveFile(const std::string& path) {
  return Failure("Cannot move file " + path);
}
inline Failure NoUserDataFolder() { return Failure("Cannot find the user's data folder"); }
inline Failure NotAnInteger(const std::string& text) {
  return Failure("'" + text + "' is not a valid integer value");
}

}  // namespace platform
