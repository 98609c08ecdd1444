#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "app/qt/digit_field.h"
#include "platform/clock.h"
#include "tests/support/files.h"
#include "tests/support/launcher_fixture.h"
#include "tests/support/processes.h"

namespace {

using testing_support::LauncherFixture;
using testing_support::ReadFile;
using testing_support::RebusContent;

class Load : public LauncherFixture {};

// Ten thousand launches through the real window, alternating the two commands: every work
// file is its rebus, and nothing leaks: no descriptor, no unreaped child.
TEST_F(Load, TenThousandLaunchesLeaveNothingBehind) {
  constexpr int kCount = 10000;
  std::filesystem::remove(Dir() + "vozzalino.exe");
  std::filesystem::copy_file("/bin/true", Dir() + "vozzalino.exe");
  Open(kCount);
  // One launch of each kind first: the toolkit opens what it keeps for good on first use.
  QTest::mouseClick(Form().Button1, Qt::LeftButton);
  QTest::mouseClick(Form().Button4, Qt::LeftButton);
  ASSERT_TRUE(testing_support::WaitUntil([] { return testing_support::ChildProcesses().empty(); }));
  const auto descriptors_before = testing_support::OpenDescriptors();
  for (int launch = 0; launch < 10000; ++launch) {
    int number = 0;
    if (launch % 2 == 0) {
      platform::FixClockForTesting(static_cast<std::uint32_t>(launch) * 8641u);
      QTest::mouseClick(Form().Button1, Qt::LeftButton);
      number = Form().Button2->text().toInt();
    } else {
      number = 1 + (launch * 7919) % 9999;  // four digits name at most 9999
      Form().SpinEdit1->SetValue(number / 1000);
      Form().SpinEdit2->SetValue(number / 100 % 10);
      Form().SpinEdit3->SetValue(number / 10 % 10);
      Form().SpinEdit4->SetValue(number % 10);
      QTest::mouseClick(Form().Button4, Qt::LeftButton);
    }
    ASSERT_TRUE(Failures().empty()) << launch << ": " << Failures().front();
    ASSERT_EQ(ReadFile(WorkFile()), RebusContent(number)) << launch;
  }
  platform::FixClockForTesting(std::nullopt);
  EXPECT_TRUE(
      testing_support::WaitUntil([] { return testing_support::ChildProcesses().empty(); }, 60000));
  // Nothing new stays open. (The toolkit's event loop may close idle wake-up descriptors
  // of its own meanwhile, so the set can only have shrunk.)
  for (const auto& [fd, target] : testing_support::OpenDescriptors()) {
    EXPECT_EQ(descriptors_before.count(fd) ? descriptors_before.at(fd) : "(new)", target) << fd;
  }
}

}  // namespace
