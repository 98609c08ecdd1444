#pragma once

#include <string>

namespace platform {

// The folder where the program keeps what it remembers for its user, ending in the path
// separator: on Linux $XDG_DATA_HOME/vozzalini/ (an absolute XDG_DATA_HOME only, else
// ~/.local/share/vozzalini/), on Windows the user's roaming application data folder plus
// Vozzalini\ (as APPDATA names it when that is an absolute path, else as the shell does). It may
// not exist yet. Raises "Cannot find the user's data folder" when the system names none.
std::string UserDataFolder();

// Makes a folder and any parents it lacks, for its user only where the system has such
// rights; nothing happens when it is already there. Raises "Cannot create folder <path>".
void MakeFolders(const std::string& path);

}  // namespace platform
