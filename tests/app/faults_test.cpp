/*
 * Drives the launcher's real window through awkward installations and a long run of random input.
 * The first tests damage or move one part of the installation, click a command, and compare the
 * failures shown, the work file, the captions and the number of player starts. The storm sends one
 * random event at a time and compares the fields with a snapshot taken just before it. In both,
 * the files and the program path are prepared before Open, and the clicks come after it.
 */
#include <sys/stat.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <random>

#include "app/qt/digit_field.h"
#include "platform/conversion.h"
#include "platform/own_path.h"
#include "tests/support/files.h"
#include "tests/support/launcher_fixture.h"

namespace {

using testing_support::Exists;
using testing_support::LauncherFixture;
using testing_support::ReadFile;
using testing_support::RebusContent;
using testing_support::WriteFile;

class AwkwardInstallation : public LauncherFixture {};

// Spaces, accented letters and a path far over the old 260-character limit.
TEST_F(AwkwardInstallation, DeepFolderWithSpacesAndAccentsWorks) {
  std::string deep = Dir();
  // Each pass adds 37 bytes of UTF-8, so eight passes add 296 and exceed 260 whatever the length
  // of Dir().
  for (int i = 0; i < 8; ++i) deep += "cartella con spazi è à ù numero " + std::to_string(i) + "/";
  ASSERT_GT(deep.size(), 260u);
  std::filesystem::create_directories(deep);
  std::filesystem::copy_file(Dir() + "vozzalino.exe", deep + "vozzalino.exe");
  // The launcher works out its folder from its own path, so this makes deep the installation it
  // uses.
  platform::FixExePathForTesting(deep + "vozzalini.exe");
  testing_support::MakeDataFolder(deep, 3);
  Open(-1);
  EXPECT_EQ(Form().Button2->text(), "3");
  // The fields start at 0001, so changing the last one alone asks for rebus 2.
  Form().SpinEdit4->SetValue(2);
  QTest::mouseClick(Form().Button4, Qt::LeftButton);
  EXPECT_TRUE(Failures().empty());
  EXPECT_EQ(ReadFile(deep + "vozzalino.txt"), RebusContent(2));
}

TEST_F(AwkwardInstallation, DataFolderThatIsAFileCountsAsMissing) {
  WriteFile(Dir() + "vozzalini", "not a folder");
  Open(-1);
  // A search that finds nothing leaves the counter at 0, and the one taken off for the dot entries
  // makes it -1. The click below still tries rebus 0001 and fails on opening it.
  EXPECT_EQ(Form().Panel1->text(), "-1 REBUS PRESENTI");
  QTest::mouseClick(Form().Button1, Qt::LeftButton);
  EXPECT_EQ(Failures(), (std::vector<std::string>{"Cannot open file " + Dir() +
                                                  "vozzalini/vozzalino_0001.txt."}));
  EXPECT_EQ(ReadFile(Dir() + "vozzalini"), "not a folder");
  EXPECT_EQ(PlayerStarts(), 0);
}

TEST_F(AwkwardInstallation, WorkFileThatIsAFolderIsKept) {
  // A folder in the work file's place makes creating the file fail; the note inside shows that the
  // folder was not emptied or replaced.
  std::filesystem::create_directory(WorkFile());
  WriteFile(WorkFile() + "/appunti.txt", "keep me");
  Open(5);
  QTest::mouseClick(Form().Button4, Qt::LeftButton);
  EXPECT_EQ(Failures(), (std::vector<std::string>{"Cannot create file " + WorkFile() + "."}));
  EXPECT_EQ(ReadFile(WorkFile() + "/appunti.txt"), "keep me");
  // The count is still shown, because the copy failed before the rebus number could take its
  // place.
  EXPECT_EQ(Form().Button2->text(), "5");
  EXPECT_EQ(PlayerStarts(), 0);
}

TEST_F(AwkwardInstallation, PlayerThatIsNotExecutableIsReported) {
  // Mode 0644 takes away the execute permission. The copy comes before the start, so the work file
  // and Button2 already show rebus 0001 when the start fails.
  chmod((Dir() + "vozzalino.exe").c_str(), 0644);
  Open(5);
  QTest::mouseClick(Form().Button4, Qt::LeftButton);
  EXPECT_EQ(Failures(),
            (std::vector<std::string>{"Cannot start program " + Dir() + "vozzalino.exe."}));
  EXPECT_EQ(ReadFile(WorkFile()), RebusContent(1));
  EXPECT_EQ(Form().Button2->text(), "0001");
}

// Random keys, clicks and focus moves over the fields and buttons; after every event the
// fields must hold what their rules allow.
class Storm : public LauncherFixture {
 protected:
  // Well below 9999, so that random digits often name a rebus past the count.
  static constexpr int kCount = 1500;

  // Compares the state after one event with the values saved before it. A failed ASSERT leaves
  // only this function, so the caller must ask HasFatalFailure to stop the storm.
  void CheckFields(const std::vector<std::string>& before,
                   const std::vector<std::uint64_t>& fired_before, std::size_t failures_before,
                   const std::string& event) {
    const std::vector<app::DigitField*> fields = {Form().SpinEdit1, Form().SpinEdit2,
                                                  Form().SpinEdit3, Form().SpinEdit4};
    const auto fired = ChangesFired();
    bool any_fired = false;
    bool all_digits = true;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const std::string text = fields[i]->text().toStdString();
      if (text != before[i]) {
        ASSERT_GT(fired[i], fired_before[i]) << event << ": a change fired nothing";
      }
      any_fired = any_fired || fired[i] != fired_before[i];
      all_digits = all_digits && text.size() == 1 && text[0] >= '0' && text[0] <= '9';
      const auto reading = platform::TryStrToInt(text);
      // The focused field may hold half-typed text, and text that is no number stays as it is even
      // after leaving; only a readable number elsewhere must be one digit.
      if (fields[i] != QApplication::focusWidget() && reading) {
        ASSERT_TRUE(*reading >= 0 && *reading <= 9) << event << ": left uncorrected: " << text;
      }
    }
    ASSERT_LE(Failures().size(), failures_before + 1) << event << ": a failure shown twice";
    // The count limits the fields only when a change was handled, no failure was shown and each
    // field holds one digit. That last condition also makes the offsets 0, 2, 4 and 6 right: the
    // digits 1, 5, 0, 0 read as 1500 and pass, while 1, 5, 0, 1 would not.
    if (any_fired && Failures().size() == failures_before && all_digits) {
      ASSERT_LE(platform::StrToInt(Fields().substr(0, 1) + Fields().substr(2, 1) +
                                   Fields().substr(4, 1) + Fields().substr(6, 1)),
                kCount)
          << event;
    }
  }
};

TEST_F(Storm, TwentyThousandRandomEventsKeepTheFieldsInOrder) {
  int beeps = 0;
  app::DigitField::SetBeepForTesting([&] { ++beeps; });
  std::filesystem::remove(Dir() + "vozzalino.exe");
  // A program that ends at once stands in for the player, so thousands of clicks don't pile up
  // running processes.
  std::filesystem::copy_file("/bin/true", Dir() + "vozzalino.exe");
  Open(kCount);
  // The fixed seed repeats the same events on every run, so the step number in a failure message
  // leads back to the same event.
  std::mt19937 random(20261216);
  const std::vector<app::DigitField*> fields = {Form().SpinEdit1, Form().SpinEdit2,
                                                Form().SpinEdit3, Form().SpinEdit4};
  const std::vector<QPushButton*> buttons = {Form().Button1, Form().Button2, Form().Button4};
  const QString typed = "0123456789+-.,a $x";
  const Qt::Key keys[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Tab,  Qt::Key_Backtab,
                          Qt::Key_Return, Qt::Key_Space,    Qt::Key_Home, Qt::Key_End,
                          Qt::Key_Delete, Qt::Key_Backspace};
  for (int step = 0; step < 20000; ++step) {
    std::vector<std::string> before;
    for (auto* field : fields) before.push_back(field->text().toStdString());
    const auto fired_before = ChangesFired();
    const std::size_t failures_before = Failures().size();
    // With no focused widget the key goes to the form itself.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &Form();
    std::string event;
    // Two of the six outcomes type a character, so typing makes up about a third of the events.
    switch (random() % 6) {
      case 0:
      case 1: {
        const QChar c = typed[static_cast<int>(random() % typed.size())];
        event = "type " + QString(c).toStdString();
        QTest::keyClick(target, c.toLatin1());
        break;
      }
      case 2: {
        const Qt::Key key = keys[random() % std::size(keys)];
        event = "key " + std::to_string(key);
        QTest::keyClick(target, key);
        break;
      }
      case 3: {
        auto* field = fields[random() % fields.size()];
        auto* arrow = random() % 2 ? field->UpButton() : field->DownButton();
        event = "arrow on " + field->objectName().toStdString();
        QTest::mouseClick(arrow, Qt::LeftButton);
        break;
      }
      case 4: {
        auto* button = buttons[random() % buttons.size()];
        event = "click " + button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        break;
      }
      default: {
        auto* field = fields[random() % fields.size()];
        event = "focus " + field->objectName().toStdString();
        QTest::mouseClick(field, Qt::LeftButton);
        // With the text selected the next typed character replaces it; otherwise it is added,
        // which is how longer texts arise.
        if (random() % 2) field->selectAll();
        break;
      }
    }
    CheckFields(before, fired_before, failures_before, std::to_string(step) + " " + event);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(beeps, 0);
  EXPECT_GT(Failures().size(), 0u);  // the storm reached the failure paths too
  app::DigitField::SetBeepForTesting(nullptr);
}

}  // namespace
