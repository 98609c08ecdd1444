/*
 * Builds a real Qt window for each test over its own temporary installation, and reads and types
 * into its digit fields. The form and the stored count are also globals, so the constructor clears
 * the count, Open sets Form1 and the destructor resets it. Waiting runs Qt's events, so the window
 * goes on working meanwhile.
 */
#include "tests/support/launcher_fixture.h"

#include <QApplication>
#include <QTest>
#include <chrono>
#include <thread>

#include "app/qt/digit_field.h"
#include "tests/support/files.h"
#include "tests/support/processes.h"
#include "tests/support/recording_player.h"

namespace testing_support {

bool WaitUntil(const std::function<bool()>& condition, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!condition()) {
    // The condition is tried before the deadline, so one that already holds succeeds even with a
    // timeout of 0.
    if (std::chrono::steady_clock::now() > deadline) return false;
    QApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// The count is a global that outlives the forms; cleared here, no test starts with an earlier
// one's.
LauncherFixture::LauncherFixture() { ::StoredCount.clear(); }

// No test leaves a player running into the removal of its installation.
void LauncherFixture::TearDown() {
  EXPECT_TRUE(WaitUntil([] { return ChildProcesses().empty(); }));
}

LauncherFixture::~LauncherFixture() {
  // The form goes while installation_ still exists, and Form1 is then cleared so that it does not
  // dangle.
  form_.reset();
  Form1 = nullptr;
}

void LauncherFixture::Open(int count) {
  // -1 leaves the data folder as the test made it, or without one.
  if (count >= 0) installation_.LayOutRebuses(count);
  form_ = std::make_unique<TForm1>();
  // Set before show, as the first show already runs the recount.
  Form1 = form_.get();
  form_->show();
  form_->activateWindow();
  // A failure here leaves Open only; the calling test goes on.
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

int LauncherFixture::PlayerStarts() {
  const std::vector<std::string> starts = RecordedStarts(Dir());
  for (const std::string& start : starts) EXPECT_EQ(start, "maximized");
  return static_cast<int>(starts.size());
}

}  // namespace testing_support
