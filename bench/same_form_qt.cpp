// The same-form floor of the Qt start-up benchmark: the launcher's window with the same
// widgets, captions, fonts, colours and icon, made in straight-line code, with no form table,
// guard or command layer, and a bare readdir count of the same data folder for Button2 and
// Panel1 before the first show. What the launcher spends beyond this is its own overhead.
#include <dirent.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cstring>
#include <string>

#include "app/form.h"
#include "app/qt/app_icon.h"
#include "app/qt/digit_field.h"
#include "app/qt/lowered_outline.h"

namespace {

// The substitute is listed first, so the named face is used only where the substitute is not
// installed. Sizes are in pixels and do not follow the display's DPI; without merging, Qt does not
// look in other fonts for missing characters.
QFont Font(const char* face, const char* substitute, int pixels, bool bold) {
  QFont font;
  font.setFamilies({substitute, face});
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

// Every entry of the data folder beside the program but "." and "..".
int CountEntries() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return -1;
  // readlink writes no closing null, so the length it returns has to bound the string.
  std::string folder(path, static_cast<std::size_t>(length));
  // Cuts the program's name but keeps the slash: "/opt/x/same_form_qt" becomes "/opt/x/", then
  // "/opt/x/vozzalini".
  folder.resize(folder.rfind('/') + 1);
  folder += "vozzalini";
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return -1;
  int count = 0;
  while (const dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) ++count;
  }
  closedir(dir);
  return count;
}

QPushButton* Button(QWidget* client, const char* caption, QRect place, const QFont& font) {
  auto* button = new QPushButton(caption, client);
  // Outside a QDialog this is off by default; with it on, Enter presses the focused button as
  // Space does.
  button->setAutoDefault(true);
  button->setGeometry(place);
  button->setFont(font);
  return button;
}

QLabel* Text(QWidget* client, const char* caption, QRect place, const QFont& font) {
  auto* label = new QLabel(caption, client);
  label->setAutoFillBackground(true);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(place);
  label->setFont(font);
  // Only the height of the given place lasts; the width becomes what the caption needs. The font
  // has to be set first, since the size hint is computed from it.
  label->resize(label->sizeHint().width(), place.height());
  return label;
}

app::DigitField* Digit(QWidget* client, const char* name, int value, int left, const QFont& font) {
  auto* field = new app::DigitField(client, value);
  // The four fields share everything but the left edge: 33 pixels wide and 40 apart, they leave
  // gaps of 7.
  field->setGeometry(left, 207, 33, 30);
  field->setFont(font);
  field->setAccessibleName(QString::fromUtf8(name));
  return field;
}

}  // namespace

int main(int argc, char** argv) {
  char fallback_name[] = "same_form_qt";
  // Qt is given the program's name alone, so it interprets no command-line options. QApplication
  // keeps referring to this count and array, which must outlive it and are therefore declared
  // before it.
  int toolkit_argc = 1;
  char* toolkit_argv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallback_name, nullptr};
  QApplication application(toolkit_argc, toolkit_argv);
  QApplication::setApplicationName("Same form Qt");
  QApplication::setWindowIcon(app::ApplicationIcon());

  const QFont window_font = Font("MS Sans Serif", "Liberation Sans", 11, false);
  const QFont narrow15_bold = Font("Arial Narrow", "Liberation Sans Narrow", 15, true);
  const QFont narrow16 = Font("Arial Narrow", "Liberation Sans Narrow", 16, false);
  const QFont narrow16_bold = Font("Arial Narrow", "Liberation Sans Narrow", 16, true);
  const QFont arial16 = Font("Arial", "Liberation Sans", 16, false);
  const QFont arial13 = Font("Arial", "Liberation Sans", 13, false);

  // Declared after the application, so it is destroyed before it, along with the child widgets it
  // owns.
  QWidget form;
  form.setWindowTitle("Same form Qt  -  Vozzalini - www.vozzalini.example.org");
  form.setFont(window_font);
  QPalette colours = form.palette();
  colours.setColor(QPalette::Window, QColor(0xB9, 0xD1, 0xEA));
  colours.setColor(QPalette::WindowText, Qt::black);
  colours.setColor(QPalette::Base, Qt::white);
  form.setPalette(colours);
  auto* client = new QWidget;
  // Just holds the controls: the second bevel ends at 200 + 313 = 513 across, the first at 192 +
  // 64 = 256 down.
  client->setMinimumSize(513, 256);
  auto* scroll_area = new QScrollArea(&form);
  // The scroll area takes ownership of the parentless client. Being resizable, the client grows
  // with the window, and scroll bars appear only below its minimum size.
  scroll_area->setWidget(client);
  scroll_area->setWidgetResizable(true);
  scroll_area->setFrameShape(QFrame::NoFrame);
  scroll_area->setFocusPolicy(Qt::NoFocus);
  scroll_area->horizontalScrollBar()->setSingleStep(16);
  scroll_area->verticalScrollBar()->setSingleStep(16);
  auto* layout = new QVBoxLayout(&form);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_area);

  QApplication::setFont(window_font);
  // The bevels are made before the controls they surround, because later siblings are stacked
  // above earlier ones. Creation order is also the default Tab order, so moving these calls
  // changes both.
  auto* bevel1 = new app::Bevel(client);
  bevel1->setGeometry(8, 192, 345, 64);
  auto* bevel2 = new app::Bevel(client);
  bevel2->setGeometry(200, 128, 313, 41);
  auto* random = Button(client, "ESEGUI UN REBUS A CASO (CHIUDERE LA FINESTRA UNA VOLTA FINITO)",
                        {8, 8, 505, 57}, narrow15_bold);
  // Left blank until the folder has been counted, just before the window is shown.
  auto* count_button = Button(client, "", {408, 136, 97, 25}, arial16);
  Text(client, "ULTIMO REBUS ESEGUITO N.", {209, 138, 188, 20}, narrow16_bold);
  Button(client, "ESCI", {432, 215, 81, 41}, window_font);
  Digit(client, "Migliaia", 0, 192, narrow16);
  Digit(client, "Centinaia", 0, 232, narrow16);
  Digit(client, "Decine", 0, 272, narrow16);
  Digit(client, "Unit\u00e0", 1, 312, narrow16);
  Button(client, "ESEGUI IL REBUS N.", {16, 200, 169, 48}, arial13);
  auto* panel = new app::Panel(client);
  panel->setGeometry(8, 128, 193, 41);
  panel->setFont(narrow16);
  Text(client, "PER CHIUDERE LA FINESTRA DI GIOCO DEI REBUS USARE LE COMBINAZIONI ALT-F4 OPPURE",
       {10, 80, 492, 17}, window_font);
  Text(client, "CTRL-Q - PER INGRANDIRE L'AREA DI GIOCO USARE LA COMBINAZIONE CTRL-F",
       {10, 96, 417, 17}, window_font);

  // Larger than the client's minimum of 513 by 256, so the window opens without scroll bars.
  form.resize(544, 307);
  form.move(190, 124);
  random->setFocus();

  // The launcher counts in its show event, when its window already exists on the display:
  // the display's share of making it overlaps the count, here as there.
  form.winId();
  const QString count = QString::number(CountEntries());
  // Both captions are set before show(), so the first painted frame already carries the count.
  count_button->setText(count);
  panel->setText(count + " REBUS PRESENTI");
  form.show();
  return application.exec();
}
