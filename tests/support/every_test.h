#pragma once

namespace testing_support {

// Readies a test program before anything else runs, as its system needs: on POSIX systems
// the temporary folder of the process and what it starts, and the user's data folder where
// the player keeps its progress, move into the build folder (under wine both already lie in
// the test's own prefix); on Windows the output goes out unbuffered
// and a crash says what it was, so a run that dies still tells where.
void PrepareTestProcess();

// Runs the tests the command line selects. A program with no tests, a filter with a pattern
// that matches none of them, a run that ran none, or one in which a test skipped itself,
// checked nothing there and fails: a name that matches no test, or a case that cannot run
// where it is run, shows instead of passing.
int RunEveryTest();

}  // namespace testing_support
