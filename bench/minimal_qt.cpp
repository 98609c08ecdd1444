// The floor of the start-up benchmark: the least a Qt Widgets window with one button costs,
// built with the launcher's own flags and started the same way.
#include <QApplication>
#include <QPushButton>

int main(int argc, char** argv) {
  char fallback_name[] = "minimal_qt";
  int toolkit_argc = 1;
  char* toolkit_argv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallback_name, nullptr};
  QApplication application(toolkit_argc, toolkit_argv);
  QPushButton button("OK");
  button.setWindowTitle("Minimal Qt");
  button.show();
  return application.exec();
}
