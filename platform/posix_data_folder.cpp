#include <errno.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "platform/data_folder.h"
#include "platform/failure.h"

namespace platform {
namespace {

std::string Variable(const char* name) {
  const char* value = getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::string WithSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

}  // namespace

std::string UserDataFolder() {
  // The XDG rules ignore a relative XDG_DATA_HOME as invalid.
  const std::string data_home = Variable("XDG_DATA_HOME");
  if (!data_home.empty() && data_home.front() == '/') return WithSlash(data_home) + "vozzalini/";
  const std::string home = Variable("HOME");
  if (home.empty() || home.front() != '/') throw NoUserDataFolder();
  return WithSlash(home) + ".local/share/vozzalini/";
}

void MakeFolders(const std::string& path) {
  // Every prefix that ends before a slash, then the whole path; a part already there may
  // be a folder or a link to one.
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string part = path.substr(0, end);
    if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      throw CannotCreateFolder(path);
    }
    if (end == std::string::npos) break;
  }
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) throw CannotCreateFolder(path);
}

}  // namespace platform
