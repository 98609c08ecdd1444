#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "store/launch.h"
#include "tests/support/checks.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

// The copy and the start where only POSIX systems give them a meaning: permissions, file
// size limits, symbolic links, a program started with its show state in the environment.
namespace {

using testing_support::Entries;
using testing_support::EveryByteValue;
using testing_support::Exists;
using testing_support::FailureOf;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WaitFor;
using testing_support::WriteFile;

TEST(CopyFileStreamed, NewWorkFileHasTheUsualPermissions) {
  TempDir dir;
  WriteFile(dir.path() + "rebus.txt", "rebus");
  WriteFile(dir.path() + "vozzalino.txt", "an older rebus");
  store::CopyFileStreamed(dir.path() + "rebus.txt", dir.path() + "vozzalino.txt");
  // A new file's usual permissions, not a temporary file's private ones.
  struct stat info {};
  ASSERT_EQ(stat((dir.path() + "vozzalino.txt").c_str(), &info), 0);
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

// What a task run in a child process says went wrong, "" when nothing did: for tasks that
// change what the test process must keep (its limits, its capabilities). A child that does not
// come back with its answer fails the test.
std::string RunInChild(const std::function<std::string()>& task) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) {
    ADD_FAILURE() << "no pipe";
    return "no pipe";
  }
  const pid_t child = fork();
  if (child < 0) {
    ADD_FAILURE() << "no child";
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    return "no child";
  }
  if (child == 0) {
    close(pipe_fds[0]);
    std::string message;
    try {
      message = task();
    } catch (...) {
      _exit(1);
    }
    for (std::size_t sent = 0; sent < message.size();) {
      const ssize_t wrote = write(pipe_fds[1], message.data() + sent, message.size() - sent);
      if (wrote <= 0) _exit(1);
      sent += static_cast<std::size_t>(wrote);
    }
    _exit(0);
  }
  close(pipe_fds[1]);
  std::string message;
  char buffer[256];
  ssize_t got;
  while ((got = read(pipe_fds[0], buffer, sizeof buffer)) > 0) {
    message.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipe_fds[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child) {
    ADD_FAILURE() << "the child was lost";
  } else if (WIFSIGNALED(status)) {
    ADD_FAILURE() << "the child died of signal " << WTERMSIG(status);
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ADD_FAILURE() << "the child failed with status " << WEXITSTATUS(status);
  }
  return message;
}

// What the action raises, run as an ordinary user would run it: root's power to write past a
// file's bits is dropped in the child, so the bits decide for root too.
std::string FailureOfUnprivileged(const std::function<void()>& action) {
  return RunInChild([&]() -> std::string {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0) return "cannot drop the capabilities";
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
      data[capability / 32].effective &= ~(1u << (capability % 32));
      data[capability / 32].permitted &= ~(1u << (capability % 32));
    }
    if (syscall(SYS_capset, &header, data) != 0) return "cannot drop the capabilities";
    return FailureOf(action);
  });
}

TEST(CopyFileStreamed, FolderThatCannotBeWrittenFailsAndStays) {
  TempDir dir;
  WriteFile(dir.path() + "rebus.txt", "new");
  // A folder the launcher may not write into.
  TempDir locked;
  WriteFile(locked.path() + "vozzalino.txt", "previous");
  ASSERT_EQ(chmod(locked.path().c_str(), 0555), 0);
  EXPECT_EQ(FailureOfUnprivileged([&] {
              store::CopyFileStreamed(dir.path() + "rebus.txt", locked.path() + "vozzalino.txt");
            }),
            "Cannot create file " + locked.path() + "vozzalino.txt");
  EXPECT_EQ(ReadFile(locked.path() + "vozzalino.txt"), "previous");
  EXPECT_EQ(Entries(locked.path()), (std::vector<std::string>{"vozzalino.txt"}));
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

struct ModeCase {
  mode_t mode;
  bool owned;  // else it belongs to another user and group
};

// A rebus "new" and a work file "previous" with the case's owner and bits; false, with the
// reason, when they cannot be given: another owner needs root.
::testing::AssertionResult MakeWorkFile(const TempDir& dir, const ModeCase& c) {
  const std::string work_file = dir.path() + "vozzalino.txt";
  WriteFile(dir.path() + "rebus.txt", "new");
  WriteFile(work_file, "previous");
  if (!c.owned && chown(work_file.c_str(), 65534, 65534) != 0) {
    return ::testing::AssertionFailure() << "cannot give the work file another owner (run as root)";
  }
  if (chmod(work_file.c_str(), c.mode) != 0) {
    return ::testing::AssertionFailure() << "cannot set the bits " << std::oct << c.mode;
  }
  return ::testing::AssertionSuccess();
}

// Whoever runs the tests, root included: the file's bits decide, as its user set them.
TEST(CopyFileStreamed, ReadOnlyWorkFileFailsAndStays) {
  const ModeCase cases[] = {{0444, true}, {0400, true},  {0000, true},
                            {0466, true}, {0644, false}, {0664, false}};
  for (const ModeCase& c : cases) {
    TempDir dir;
    const std::string work_file = dir.path() + "vozzalino.txt";
    ASSERT_TRUE(MakeWorkFile(dir, c)) << std::oct << c.mode;
    EXPECT_EQ(FailureOf([&] { store::CopyFileStreamed(dir.path() + "rebus.txt", work_file); }),
              "Cannot create file " + work_file)
        << std::oct << c.mode;
    EXPECT_EQ(ReadFile(work_file), "previous") << std::oct << c.mode;
    EXPECT_EQ(ModeOf(work_file), c.mode) << std::oct << c.mode;
    EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"rebus.txt", "vozzalino.txt"}));
  }
}

TEST(CopyFileStreamed, ReplacedWorkFileKeepsItsPermissions) {
  // Under a umask that would trim a new file to 0644 or less.
  const ModeCase cases[] = {{0600, true}, {0666, true},  {0620, true},
                            {0751, true}, {0646, false}, {0602, false}};
  const mode_t mask = umask(022);
  for (const ModeCase& c : cases) {
    TempDir dir;
    const std::string work_file = dir.path() + "vozzalino.txt";
    ASSERT_TRUE(MakeWorkFile(dir, c)) << std::oct << c.mode;
    EXPECT_EQ(FailureOf([&] { store::CopyFileStreamed(dir.path() + "rebus.txt", work_file); }), "")
        << std::oct << c.mode;
    EXPECT_EQ(ReadFile(work_file), "new") << std::oct << c.mode;
    EXPECT_EQ(ModeOf(work_file), c.mode) << std::oct << c.mode;
  }
  umask(mask);
}

TEST(CopyFileStreamed, WriteFailureLeavesTheWorkFileAsItWas) {
  TempDir dir;
  WriteFile(dir.path() + "rebus.txt", EveryByteValue(1 << 20));
  WriteFile(dir.path() + "vozzalino.txt", "previous");
  // A file-size limit makes the disk refuse the copy part-way.
  EXPECT_EQ(RunInChild([&] {
              signal(SIGXFSZ, SIG_IGN);
              const rlimit limit{4096, 4096};
              setrlimit(RLIMIT_FSIZE, &limit);
              return FailureOf([&] {
                store::CopyFileStreamed(dir.path() + "rebus.txt", dir.path() + "vozzalino.txt");
              });
            }),
            "Stream write error");
  EXPECT_EQ(ReadFile(dir.path() + "vozzalino.txt"), "previous");
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"rebus.txt", "vozzalino.txt"}));
}

TEST(CopyFileStreamed, LinkAtTheWorkFileIsReplacedNotFollowed) {
  TempDir dir;
  WriteFile(dir.path() + "rebus.txt", "new rebus");
  WriteFile(dir.path() + "precious.txt", "precious");
  std::filesystem::create_symlink(dir.path() + "precious.txt", dir.path() + "vozzalino.txt");
  store::CopyFileStreamed(dir.path() + "rebus.txt", dir.path() + "vozzalino.txt");
  EXPECT_EQ(ReadFile(dir.path() + "precious.txt"), "precious");
  EXPECT_FALSE(std::filesystem::is_symlink(dir.path() + "vozzalino.txt"));
  EXPECT_EQ(ReadFile(dir.path() + "vozzalino.txt"), "new rebus");
}

// A stand-in player: notes its show state and open descriptors, then waits for the test.
void WritePlayerScript(const std::string& path, const std::string& dir) {
  WriteFile(path,
            "#!/bin/sh\n"
            "echo \"$VOZZALINI_SHOW\" > '" +
                dir +
                "show.tmp'\n"
                "ls /proc/$$/fd > '" +
                dir +
                "fds'\n"
                "mv '" +
                dir + "show.tmp' '" + dir +
                "show'\n"
                "i=0; while [ ! -e '" +
                dir +
                "release' ] && [ $i -lt 2000 ]; do sleep 0.01; i=$((i+1)); done\n"
                "touch '" +
                dir + "done'\n");
  chmod(path.c_str(), 0755);
}

TEST(StartPlayer, ReturnsAtOnceAndHandsOverTheMaximisedShowState) {
  TempDir dir;
  WritePlayerScript(dir.path() + "vozzalino.exe", dir.path());
  // An open file of the launcher must not reach the player.
  const int inherited = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(inherited, 0);
  store::StartPlayer(dir.path() + "vozzalino.exe", nullptr);
  ASSERT_TRUE(WaitFor([&] { return Exists(dir.path() + "show"); }));
  EXPECT_FALSE(Exists(dir.path() + "done"));  // still running: nothing waited for it
  EXPECT_EQ(ReadFile(dir.path() + "show"), "maximized\n");
  EXPECT_EQ(ReadFile(dir.path() + "fds").find(std::to_string(inherited) + "\n") == std::string::npos
                ? ""
                : std::to_string(inherited),
            "");
  close(inherited);
  WriteFile(dir.path() + "release", "");
  EXPECT_TRUE(WaitFor([&] { return Exists(dir.path() + "done"); }));
}

TEST(StartPlayer, ProgramThatCannotStartIsReported) {
  TempDir dir;
  WriteFile(dir.path() + "not-executable.exe", "#!/bin/sh\n");
  WriteFile(dir.path() + "not-a-program.exe", "just text\n");
  chmod((dir.path() + "not-a-program.exe").c_str(), 0755);
  for (const std::string name : {"missing.exe", "not-executable.exe", "not-a-program.exe"}) {
    const std::string path = dir.path() + name;
    EXPECT_EQ(FailureOf([&] { store::StartPlayer(path, nullptr); }),
              "Cannot start program " + path);
  }
}

}  // namespace
