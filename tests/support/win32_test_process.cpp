#include <windows.h>

#include <cstdio>

#include "tests/support/every_test.h"

namespace testing_support {
namespace {

// A crash outside what the test framework catches still says what it was.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash) {
  std::fprintf(stderr, "Crashed: exception 0x%08lx at %p\n",
               static_cast<unsigned long>(crash->ExceptionRecord->ExceptionCode),
               crash->ExceptionRecord->ExceptionAddress);
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void PrepareTestProcess() {
  // Output to a file is held in a buffer that a crash would lose, with the name of the test
  // that crashed.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  SetUnhandledExceptionFilter(ReportCrash);
}

}  // namespace testing_support
