// The built pack, read from its files: the numbers climb from FACILE through MEDIO to DIFFICILE,
// and each grade is a fair share of it, so a player who wants easy ones picks low numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "generator/genera/rebus_folder.h"
#include "rebus/grade.h"

namespace {

// The hand-written rebuses come first; the generated ones start here.
constexpr int kFirstGenerated = 16;

TEST(PackGrades, ClimbFromFacileToDifficileEachAFifthOrMore) {
  const std::filesystem::path folder = VOZZALINI_PACK;
  const genera::FolderScan scan = genera::ScanFolder(folder);
  ASSERT_TRUE(scan.exists) << folder;
  ASSERT_GE(scan.last(), kFirstGenerated + 99) << "the pack is missing or too small";
  std::array<int, 3> counts{};
  int previous = 0, total = 0;
  for (int number = kFirstGenerated; number <= scan.last(); ++number) {
    const auto file = genera::ReadFolderRebus(folder / rebus::RebusFileName(number));
    auto grade = rebus::GradeOf(file.puzzle, file.solution);
    ASSERT_TRUE(grade) << rebus::RebusFileName(number) << " has no grade";
    const int rank = static_cast<int>(*grade);
    EXPECT_GE(rank, previous) << rebus::RebusFileName(number) << " is " << rebus::GradeWord(*grade)
                              << " after a harder one";
    previous = std::max(previous, rank);
    ++counts[static_cast<std::size_t>(rank)];
    ++total;
  }
  for (int rank = 0; rank < 3; ++rank)
    EXPECT_GE(counts[static_cast<std::size_t>(rank)] * 5, total)
        << rebus::GradeWord(static_cast<rebus::Grade>(rank)) << ": "
        << counts[static_cast<std::size_t>(rank)] << " of " << total;
}

}  // namespace
