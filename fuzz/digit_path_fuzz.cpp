// Random text into the four digit fields of the real window, typed key by key or pasted
// whole, then the numbered command. Nothing may crash, and whatever the fields hold, the
// rebus file the command composes stays inside the data folder: the digits add no "/" and
// no "..".
//
// Input: one byte choosing, field by field, typing (bit set) or pasting; then up to four
// texts separated by newlines, thousands first.
#include <sys/stat.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/guard.h"
#include "app/qt/Unit1.h"
#include "app/qt/digit_field.h"
#include "commands/digit_text.h"
#include "platform/own_path.h"
#include "store/installation.h"

namespace {

constexpr int kRebuses = 12;

void Check(bool holds) {
  if (!holds) std::abort();
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// An installation made once: its data folder is never written, so every input meets the
// same one. The player is left out: the command's last step fails, which it reports.
struct Install {
  std::string dir;
  std::string data;
  std::vector<std::string> failures;

  Install() {
    std::string name = std::filesystem::temp_directory_path().string() + "/vozzalini-fuzz.XXXXXX";
    Check(mkdtemp(name.data()) != nullptr);
    dir = name + "/";
    data = dir + "vozzalini/";
    std::filesystem::create_directories(data);
    for (int n = 1; n <= kRebuses; ++n) {
      std::ofstream(*store::RebusFilePathFromNumber(dir, n), std::ios::binary)
          << "rebus " << n << "\r\n";
    }
    platform::FixExePathForTesting(dir + store::kExeName);
    app::SetFailureDisplay([this](const std::string& text) { failures.push_back(text); });
  }
  // The one window, back as a fresh start leaves it: 0 0 0 1, a new count, no failures, the
  // focus on Button1. Made once, since building and showing a window for every input would
  // spend most of the run there.
  TForm1* Fresh() {
    if (!form) {
      form = std::make_unique<TForm1>();
      Form1 = form.get();
      form->show();
      form->activateWindow();
      QApplication::processEvents();
    }
    const int initial[] = {0, 0, 0, 1};
    for (int field = 1; field <= 4; ++field) {
      try {
        form->SetDigitValue(field, initial[field - 1]);
      } catch (const std::exception&) {
        // A composition the other fields still make unreadable; set all the same.
      }
    }
    form->ClickButton2();
    form->Button1->setFocus(Qt::TabFocusReason);
    failures.clear();
    return form.get();
  }

  std::unique_ptr<TForm1> form;
};

Install* install = nullptr;

// One byte as a key press: printable ones as themselves, a few controls as the editing and
// arrow keys, Latin-1 letters as an Italian keyboard sends them; the rest type nothing.
void Press(app::DigitField* field, unsigned char byte) {
  static const std::map<unsigned char, Qt::Key> controls = {
      {0x01, Qt::Key_Up},        {0x02, Qt::Key_Down},  {0x03, Qt::Key_Left},
      {0x04, Qt::Key_Right},     {0x05, Qt::Key_Home},  {0x06, Qt::Key_End},
      {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},   {0x0d, Qt::Key_Return},
      {0x1b, Qt::Key_Escape},    {0x7f, Qt::Key_Delete}};
  if (const auto found = controls.find(byte); found != controls.end()) {
    QTest::keyClick(field, found->second);
  } else if (byte >= 0x20 && byte < 0x7f) {
    QTest::keyClick(field, static_cast<char>(byte));
  } else if (byte >= 0xa0) {
    const QChar typed = QChar::fromLatin1(static_cast<char>(byte));
    QTest::sendKeyEvent(QTest::Click, field, static_cast<Qt::Key>(typed.toUpper().unicode()),
                        QString(typed), Qt::NoModifier);
  }
}

void Enter(app::DigitField* field, const std::string& text, bool typed) {
  field->setFocus(Qt::TabFocusReason);
  field->selectAll();
  if (typed) {
    // Key by key, through the field's own key filter.
    for (char c : text) Press(field, static_cast<unsigned char>(c));
  } else {
    // A paste: the same edit path with no key filter in between.
    field->insert(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
}

void CheckComposedPath(const TForm1* form) {
  const std::string digits = commands::DigitText(*form);
  for (char c : digits) Check((c >= '0' && c <= '9') || c == '-');
  const std::string path = store::RebusFilePathFromDigits(install->dir, digits);
  Check(StartsWith(path, install->data));
  const std::string name = path.substr(install->data.size());
  Check(name.find('/') == std::string::npos && name.find("..") == std::string::npos);
  Check(std::filesystem::path(path).lexically_normal().parent_path().string() + "/" ==
        install->data);
}

// Every failure names a file of the data folder, the player, or an unreadable number.
void CheckFailure(const std::string& text) {
  const bool known =
      StartsWith(text, "Cannot open file " + install->data) ||
      text == "Cannot start program " + install->dir + "vozzalino.exe." ||
      (StartsWith(text, "'") && text.find("' is not a valid integer value") != std::string::npos);
  Check(known);
  if (StartsWith(text, "Cannot open file ")) {
    const std::string name =
        text.substr(std::string("Cannot open file ").size() + install->data.size());
    Check(name.find('/') == std::string::npos && name.find("..") == std::string::npos);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int qt_argc = 1;
  static char* qt_argv[] = {(*argv)[0], nullptr};
  (void)argc;
  new QApplication(qt_argc, qt_argv);
  QApplication::setApplicationName("Vozzalini 1.0");
  install = new Install;
  // libFuzzer ends by exit(), leaving its objects alive; the folder goes all the same.
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(install->dir, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned typed_fields = data[0];
  std::vector<std::string> texts;
  std::string text;
  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] == '\n') {
      texts.push_back(text);
      text.clear();
    } else {
      text.push_back(static_cast<char>(data[i]));
    }
  }
  texts.push_back(text);
  if (texts.size() > 4) return -1;  // not kept in the corpus

  std::filesystem::remove(store::WorkFilePath(install->dir));
  TForm1* form = install->Fresh();

  app::DigitField* fields[] = {form->SpinEdit1, form->SpinEdit2, form->SpinEdit3, form->SpinEdit4};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    Enter(fields[i], texts[i], (typed_fields >> i) & 1u);
    CheckComposedPath(form);
  }
  form->Button1->setFocus(Qt::TabFocusReason);  // leaving the last field corrects it
  CheckComposedPath(form);

  form->Button4->click();
  CheckComposedPath(form);
  for (const std::string& failure : install->failures) CheckFailure(failure);
  // A copied rebus is the one the caption names, taken from the data folder.
  const std::string work_file = store::WorkFilePath(install->dir);
  if (std::filesystem::exists(work_file)) {
    const std::string caption = form->Button2->text().toStdString();
    Check(ReadAll(work_file) == ReadAll(store::RebusFilePathFromDigits(install->dir, caption)));
  }

  return 0;
}
