#include <QApplication>

#include "app/form.h"
#include "app/qt/Unit1.h"
#include "app/qt/app_icon.h"

int main(int argc, char** argv) {
  // The program reads no command line: the toolkit gets the program's name only.
  char fallback_name[] = "vozzalini.exe";
  int toolkit_argc = 1;
  char* toolkit_argv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallback_name, nullptr};
  QApplication application(toolkit_argc, toolkit_argv);
  QApplication::setApplicationName(app::kApplicationTitle);
  // Ties the window to its menu entry where the window class is not used (Wayland).
  QGuiApplication::setDesktopFileName("vozzalini");
  QApplication::setWindowIcon(app::ApplicationIcon());

  TForm1 form;
  Form1 = &form;
  form.show();
  return application.exec();
}
