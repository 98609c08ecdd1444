#pragma once

namespace testing_support {

// Points the temporary folder of this process and what it starts into the build folder,
// where the system has one to set (elsewhere it already lies in the test's own prefix).
void KeepTemporaryFilesInTheBuild();

// Runs the tests the command line selects. A run that ran none, or in which one skipped
// itself, checked nothing there and fails: a name that matches no test, or a case that
// cannot run where it is run, shows instead of passing.
int RunEveryTest();

}  // namespace testing_support
