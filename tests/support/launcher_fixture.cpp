#include "tests/support/launcher_fixture.h"

#include <sys/stat.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <sstream>
#include <thread>

#include "app/qt/digit_field.h"
#include "app/guard.h"
#include "platform/own_path.h"
#include "tests/support/files.h"
#include "tests/support/processes.h"

namespace testing_support {

bool WaitUntil(const std::function<bool()>& condition, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

LauncherFixture::LauncherFixture() {
  ::StoredCount.clear();
  app::SetFailureDisplay([this](const std::string& text) { failures_.push_back(text); });
  platform::FixExePathForTesting(Dir() + "vozzalini.exe");
  WriteRecordingPlayer();
}

// No test leaves a player running into the removal of its installation.
void LauncherFixture::TearDown() {
  EXPECT_TRUE(WaitUntil([] { return ChildProcesses().empty(); }));
}

LauncherFixture::~LauncherFixture() {
  form_.reset();
  Form1 = nullptr;
  platform::FixExePathForTesting(std::nullopt);
  app::SetFailureDisplay(nullptr);
}

void LauncherFixture::Open(int count) {
  if (count >= 0) MakeDataFolder(Dir(), count);
  form_ = std::make_unique<TForm1>();
  Form1 = form_.get();
  form_->show();
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
}

void LauncherFixture::OpenWithoutData() { Open(-1); }

std::string LauncherFixture::RebusPath(int number) const {
  char name[32];
  std::snprintf(name, sizeof name, "vozzalino_%04d.txt", number);
  return Dir() + "vozzalini/" + name;
}

std::string LauncherFixture::Fields() const {
  return form_->SpinEdit1->text().toStdString() + " " + form_->SpinEdit2->text().toStdString() +
         " " + form_->SpinEdit3->text().toStdString() + " " +
         form_->SpinEdit4->text().toStdString();
}

std::vector<std::uint64_t> LauncherFixture::ChangesFired() const {
  return {form_->SpinEdit1->ChangesFired(), form_->SpinEdit2->ChangesFired(),
          form_->SpinEdit3->ChangesFired(), form_->SpinEdit4->ChangesFired()};
}

void LauncherFixture::TypeInto(app::DigitField* field, const QString& text) {
  field->setFocus(Qt::TabFocusReason);
  field->selectAll();
  QTest::keyClicks(field, text);
}

void LauncherFixture::WriteRecordingPlayer() {
  const std::string player = Dir() + "vozzalino.exe";
  WriteFile(player, "#!/bin/sh\necho \"$VOZZALINI_SHOW\" >> '" + Dir() + "starts.log'\n");
  chmod(player.c_str(), 0755);
}

int LauncherFixture::PlayerStarts() {
  // Every start so far has ended and been reaped once this process has no children left.
  EXPECT_TRUE(WaitUntil([] { return ChildProcesses().empty(); }));
  if (!Exists(Dir() + "starts.log")) return 0;
  std::istringstream log(ReadFile(Dir() + "starts.log"));
  int found = 0;
  for (std::string line; std::getline(log, line);) {
    EXPECT_EQ(line, "maximized");
    ++found;
  }
  return found;
}

}  // namespace testing_support
