#include "app/qt/failure_box.h"

#include <QApplication>
#include <QMessageBox>

namespace app {

void ShowFailureBox(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                  QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
  // Shown as it stands: a folder named like a markup tag is still part of the path.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace app
