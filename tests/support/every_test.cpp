#include "tests/support/every_test.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#endif

namespace testing_support {
namespace {

#ifdef _WIN32
// A crash outside what the test framework catches still says what it was.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash) {
  std::fprintf(stderr, "Crashed: exception 0x%08lx at %p\n",
               static_cast<unsigned long>(crash->ExceptionRecord->ExceptionCode),
               crash->ExceptionRecord->ExceptionAddress);
  return EXCEPTION_CONTINUE_SEARCH;
}
#endif

}  // namespace

void KeepTemporaryFilesInTheBuild() {
#ifdef VOZZALINI_TEST_TEMP
  std::filesystem::create_directories(VOZZALINI_TEST_TEMP);
  setenv("TMPDIR", VOZZALINI_TEST_TEMP, 1);
#endif
}

int RunEveryTest() {
#ifdef _WIN32
  // Output to a file is held in a buffer that a crash would lose, with the name of the test
  // that crashed.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  SetUnhandledExceptionFilter(ReportCrash);
#endif
  const int result = RUN_ALL_TESTS();
  if (::testing::GTEST_FLAG(list_tests)) return result;
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  if (unit.test_to_run_count() == 0) {
    std::fprintf(stderr, "No test ran: the filter matches none.\n");
    return 1;
  }
  if (unit.skipped_test_count() > 0) {
    std::fprintf(stderr, "%d test(s) skipped: a skipped test checks nothing.\n",
                 unit.skipped_test_count());
    return 1;
  }
  return result;
}

}  // namespace testing_support
