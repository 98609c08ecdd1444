#include "app/qt/failure_box.h"

#include <QApplication>
#include <QMessageBox>

namespace app {

void ShowFailureBox(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                  QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace app
