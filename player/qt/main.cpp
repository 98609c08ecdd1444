/*
 * Starts the player: reads the work file beside the program, opens the window on a session made
 * from it, in the state an environment variable asks for, and runs the event loop until the
 * application quits.
 */
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QString>

#include <string>

#include "platform/path.h"
#include "player/qt/player_window.h"
#include "player/show_state.h"
#include "player/work_file.h"
#include "rebus/rebus_file.h"

int main(int argc, char* argv[]) {
  // Comes first, since the program's folder and the widgets below need the application object.
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vozzalino"));

  // The launcher starts the player without choosing its working folder, so the work file is
  // looked for beside the program.
  const std::string install_dir =
      QDir(QCoreApplication::applicationDirPath()).absolutePath().toStdString() +
      platform::kPathSeparator;
  // The folder already ends in a separator, so the file name is simply appended.
  const rebus::RebusFile work_file = player::ReadWorkFile(install_dir + player::kWorkFileName);

  player::PlayerWindow window(player::Session::ForUser(work_file, install_dir));
  switch (player::ParseShowState(qgetenv(player::kShowStateVariable).toStdString())) {
    case player::ShowState::kNormal:
      window.show();
      break;
    case player::ShowState::kMinimized:
      window.showMinimized();
      break;
    case player::ShowState::kMaximized:
      window.showMaximized();
      break;
  }
  // The window is a local of main, so it lives until the loop has ended.
  return app.exec();
}
