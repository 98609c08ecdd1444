// The copy and the start where only Windows gives them a meaning: files held open without
// sharing, read-only files, links, and the shell's "open".
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "store/launch.h"
#include "tests/support/checks.h"
#include "tests/support/files.h"
#include "tests/support/recording_player.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::Entries;
using testing_support::Exists;
using testing_support::FailureOf;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WaitFor;
using testing_support::WriteFile;

// Another program's handle on the file, granting no sharing, as a running player may hold it.
class HeldOpen {
 public:
  // A share mode of 0 makes other opens of the file fail for as long as this handle lives.
  // OPEN_EXISTING creates nothing, so a missing file leaves INVALID_HANDLE_VALUE, which held()
  // reports instead of the constructor throwing.
  explicit HeldOpen(const std::string& path)
      : handle_(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldOpen() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  // A copy would close the same handle a second time.
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

TEST(CopyFileStreamed, WorkFileHeldOpenByThePlayerFailsAndStays) {
  TempDir dir;
  WriteFile(dir.path() + "rebus.txt", "new rebus");
  WriteFile(dir.path() + "vozzalino.txt", "previous");
  {
    HeldOpen player(dir.path() + "vozzalino.txt");
    // Without the lock the copy would simply succeed, so the test stops here if the handle was not
    // obtained.
    ASSERT_TRUE(player.held());
    EXPECT_EQ(FailureOf([&] {
                store::CopyFileStreamed(dir.path() + "rebus.txt", dir.path() + "vozzalino.txt");
              }),
              "Cannot create file " + dir.path() + "vozzalino.txt");
  }
  // Read only after the inner scope has closed the handle, because ReadFile could not open the
  // file while it was held without sharing.
  EXPECT_EQ(ReadFile(dir.path() + "vozzalino.txt"), "previous");
  // Just the two original names: the failed copy has left no partial or temporary file beside
  // them.
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"rebus.txt", "vozzalino.txt"}));
  // Once the player lets go, the next launch goes through.
  store::CopyFileStreamed(dir.path() + "rebus.txt", dir.path() + "vozzalino.txt");
  EXPECT_EQ(ReadFile(dir.path() + "vozzalino.txt"), "new rebus");
}

TEST(CopyFileStreamed, RebusHeldOpenElsewhereCannotBeOpened) {
  TempDir dir;
  WriteFile(dir.path() + "rebus.txt", "new rebus");
  WriteFile(dir.path() + "vozzalino.txt", "previous");
  // Held to the end of the test, so only the work file is read back below. Being declared after
  // dir, the handle is closed before dir is destroyed.
  HeldOpen other(dir.path() + "rebus.txt");
  ASSERT_TRUE(other.held());
  EXPECT_EQ(FailureOf([&] {
              store::CopyFileStreamed(dir.path() + "rebus.txt", dir.path() + "vozzalino.txt");
            }),
            "Cannot open file " + dir.path() + "rebus.txt");
  EXPECT_EQ(ReadFile(dir.path() + "vozzalino.txt"), "previous");
}

TEST(CopyFileStreamed, ReadOnlyWorkFileFailsAndStays) {
  TempDir dir;
  WriteFile(dir.path() + "rebus.txt", "new rebus");
  WriteFile(dir.path() + "vozzalino.txt", "previous");
  // The attribute refuses opening for writing but not for reading, so the content can be checked
  // below while it is still set.
  ASSERT_TRUE(SetFileAttributesA((dir.path() + "vozzalino.txt").c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(FailureOf([&] {
              store::CopyFileStreamed(dir.path() + "rebus.txt", dir.path() + "vozzalino.txt");
            }),
            "Cannot create file " + dir.path() + "vozzalino.txt");
  EXPECT_EQ(ReadFile(dir.path() + "vozzalino.txt"), "previous");
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"rebus.txt", "vozzalino.txt"}));
  // DeleteFile refuses a read-only file, so the attribute is taken off before the folder object
  // goes out of scope.
  SetFileAttributesA((dir.path() + "vozzalino.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(CopyFileStreamed, DeviceNamesAreNoRebus) {
  TempDir dir;
  WriteFile(dir.path() + "vozzalino.txt", "previous");
  // NUL opens without error and reads as empty, so a copy that merely opened its source would
  // replace the work file with nothing. The last spelling reaches the same device through the
  // device namespace.
  for (const std::string device : {"NUL", "CON", "\\\\.\\NUL"}) {
    EXPECT_EQ(FailureOf([&] { store::CopyFileStreamed(device, dir.path() + "vozzalino.txt"); }),
              "Cannot open file " + device);
  }
  EXPECT_EQ(ReadFile(dir.path() + "vozzalino.txt"), "previous");
}

// The details the stand-in player noted of its last start, as "key=value" lines.
std::map<std::string, std::string> LastStart(const std::string& dir) {
  std::map<std::string, std::string> details;
  std::istringstream lines(ReadFile(dir + "last-start.txt"));
  for (std::string line; std::getline(lines, line);) {
    // The first '=' splits the line, so a value may hold further ones, and a repeated key keeps
    // its last value. "arguments=" is stored as an empty string, whereas a key that was not noted
    // makes at() throw in the test. A line ending in CR LF would keep the CR in its value.
    const auto equals = line.find('=');
    if (equals != std::string::npos) details[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return details;
}

std::string CurrentFolder() {
  // Zero-filled, so a call that writes nothing yields an empty string.
  char folder[MAX_PATH * 4] = {};
  GetCurrentDirectoryA(sizeof folder, folder);
  return folder;
}

TEST(StartPlayer, OpensItMaximisedWithoutArgumentsInTheLaunchersFolderAndReturnsAtOnce) {
  TempDir dir;
  testing_support::InstallRecordingPlayer(dir.path());
  // This file is laid before the start and "release" only after the checks, so the player is
  // expected to be still running while its details are read.
  WriteFile(dir.path() + "hold", "");
  store::StartPlayer(dir.path() + "vozzalino.exe", nullptr);
  // StartPlayer may return before the new process has done anything, so its mark is awaited before
  // its notes are read. The test stops if the mark does not appear, since LastStart throws when
  // there is no file to read.
  ASSERT_TRUE(WaitFor([&] { return Exists(dir.path() + "running"); }));
  EXPECT_FALSE(Exists(dir.path() + "done"));  // still running: nothing waited for it
  const auto start = LastStart(dir.path());
  EXPECT_EQ(start.at("show"), "maximized");
  EXPECT_EQ(start.at("arguments"), "");
  EXPECT_EQ(start.at("folder"), CurrentFolder());
  EXPECT_EQ(start.at("program"), dir.path() + "vozzalino.exe");
  WriteFile(dir.path() + "release", "");
  EXPECT_TRUE(WaitFor([&] { return Exists(dir.path() + "done"); }));
  // The list has one element, so a second start would fail here as well as a wrong window state.
  EXPECT_EQ(testing_support::RecordedStarts(dir.path()), std::vector<std::string>{"maximized"});
}

TEST(StartPlayer, TakesTheLaunchersWindowAsOwner) {
  TempDir dir;
  testing_support::InstallRecordingPlayer(dir.path());
  // A window of this process's own, standing in for the launcher's main window.
  const HWND owner = CreateWindowExA(0, "STATIC", "Vozzalini", 0, 0, 0, 10, 10, HWND_MESSAGE,
                                     nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(owner, nullptr);
  store::StartPlayer(dir.path() + "vozzalino.exe", owner);
  EXPECT_EQ(testing_support::RecordedStarts(dir.path()), std::vector<std::string>{"maximized"});
  DestroyWindow(owner);
}

TEST(StartPlayer, ProgramThatCannotStartIsReported) {
  TempDir dir;
  // This file exists but is no loadable image, so it fails for another reason than the missing
  // one, yet the same message is expected for both.
  WriteFile(dir.path() + "not-a-program.exe", "just text\r\n");
  for (const std::string name : {"missing.exe", "not-a-program.exe"}) {
    const std::string path = dir.path() + name;
    EXPECT_EQ(FailureOf([&] { store::StartPlayer(path, nullptr); }),
              "Cannot start program " + path);
  }
}

}  // namespace
