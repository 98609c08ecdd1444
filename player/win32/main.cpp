#include <windows.h>

#include <exception>
#include <string>

#include "player/win32/player_window.h"
#include "player/win32/program_folder.h"
#include "player/win32/wide_text.h"
#include "player/work_file.h"
#include "rebus/rebus_file.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int show_command) {
  try {
    // The launcher starts the player without choosing its working folder, so the work file is
    // looked for beside the program.
    const std::u8string folder = (player::win32::ProgramFolder() / "").u8string();
    const std::string install_dir(folder.begin(), folder.end());
    const rebus::RebusFile work_file = player::ReadWorkFile(install_dir + player::kWorkFileName);
    player::win32::PlayerWindow window(player::Session::ForUser(work_file, install_dir));
    // The launcher asks for a maximised window through the show command.
    window.Show(show_command);
    window.RunUntilClosed();
    return 0;
  } catch (const std::exception& failure) {
    MessageBoxW(nullptr, player::win32::Widen(failure.what()).c_str(), L"Vozzalino",
                MB_OK | MB_ICONERROR);
    return 1;
  }
}
