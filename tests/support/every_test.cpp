#include "tests/support/every_test.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {
namespace {

// gtest's own wildcards: '*' any run of characters, '?' any one.
bool Matches(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*')
    return Matches(pattern.substr(1), name) || (!name.empty() && Matches(pattern, name.substr(1)));
  return !name.empty() && (pattern[0] == '?' || pattern[0] == name[0]) &&
         Matches(pattern.substr(1), name.substr(1));
}

// The patterns a filter names to run: those before its '-', apart by ':'.
std::vector<std::string> PositivePatterns(const std::string& filter) {
  std::vector<std::string> patterns;
  const std::string positive = filter.substr(0, filter.find('-'));
  std::size_t start = 0;
  while (start <= positive.size()) {
    const std::size_t end = std::min(positive.find(':', start), positive.size());
    if (end > start) patterns.push_back(positive.substr(start, end - start));
    start = end + 1;
  }
  return patterns;
}

// Each pattern of the filter that matches no test of the program, by its full name.
std::vector<std::string> UnmatchedPatterns(const ::testing::UnitTest& unit) {
  std::vector<std::string> unmatched;
  for (const std::string& pattern : PositivePatterns(::testing::GTEST_FLAG(filter))) {
    bool found = false;
    for (int i = 0; i < unit.total_test_suite_count() && !found; ++i) {
      const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
      for (int j = 0; j < suite.total_test_count() && !found; ++j)
        found = Matches(pattern, std::string(suite.name()) + "." + suite.GetTestInfo(j)->name());
    }
    if (!found) unmatched.push_back(pattern);
  }
  return unmatched;
}

}  // namespace

int RunEveryTest() {
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  // A program that lists nothing would leave the run one program short without a word.
  if (unit.total_test_count() == 0) {
    std::fprintf(stderr, "This program has no tests.\n");
    return 1;
  }
  const std::vector<std::string> unmatched = UnmatchedPatterns(unit);
  for (const std::string& pattern : unmatched)
    std::fprintf(stderr, "The filter names \"%s\", which matches no test.\n", pattern.c_str());
  if (!unmatched.empty()) return 1;
  const int result = RUN_ALL_TESTS();
  if (::testing::GTEST_FLAG(list_tests)) return result;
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
