/*
 * Checks player::FlatMap against std::map, used as the model of right behaviour. The long test
 * applies one random sequence of operations to both and compares results as it goes; the others
 * cover building from a list and looking up a missing key. Entries copies either map into the same
 * vector type, so one comparison covers keys, values and order.
 */
#include "player/flat_map.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Map = player::FlatMap<int, std::string>;

std::vector<std::pair<int, std::string>> Entries(const Map& map) {
  return {map.begin(), map.end()};
}

std::vector<std::pair<int, std::string>> Entries(const std::map<int, std::string>& map) {
  return {map.begin(), map.end()};
}

// Random insertions, look-ups and changes, done to a std::map alongside: both hold the same
// entries in the same order after every step.
TEST(FlatMap, BehavesAsAnOrderedMap) {
  // The fixed seed gives the same sequence on each run, so a failure can be repeated.
  std::mt19937 draw(7);
  Map flat;
  std::map<int, std::string> tree;
  for (int step = 0; step < 2000; ++step) {
    const int key = static_cast<int>(draw() % 300);
    const std::string value = std::to_string(step);
    switch (draw() % 4) {
      case 0:
        flat[key] += value;
        tree[key] += value;
        break;
      case 1: {
        // On a key already there, both maps must keep the old value and report added as false.
        const auto [at, added] = flat.try_emplace(key, value);
        const auto [tree_at, tree_added] = tree.try_emplace(key, value);
        ASSERT_EQ(added, tree_added);
        ASSERT_EQ(at->second, tree_at->second);
        break;
      }
      case 2:
        ASSERT_EQ(flat.contains(key), tree.contains(key)) << key;
        if (tree.contains(key)) {
          ASSERT_EQ(flat.at(key), tree.at(key));
        }
        break;
      default: {
        const auto at = flat.find(key);
        ASSERT_EQ(at == flat.end(), !tree.contains(key));
        if (at != flat.end()) at->second = value;
        // Guarded because tree[key] would insert a missing key, while the find on flat adds
        // nothing.
        if (tree.contains(key)) tree[key] = value;
        break;
      }
    }
    ASSERT_EQ(flat.size(), tree.size());
  }
  EXPECT_EQ(Entries(flat), Entries(tree));
}

TEST(FlatMap, MadeFromEntriesInAnyOrderKeepsTheFirstOfEachKey) {
  // Sorted and with the later duplicates dropped, this leaves 1 "a", 2 "b", 3 "c".
  const Map made{{3, "c"}, {1, "a"}, {3, "second c"}, {2, "b"}, {1, "second a"}};
  const std::map<int, std::string> tree{
      {3, "c"}, {1, "a"}, {3, "second c"}, {2, "b"}, {1, "second a"}};
  EXPECT_EQ(Entries(made), Entries(tree));
  EXPECT_EQ(made, (Map{{1, "a"}, {2, "b"}, {3, "c"}}));
  EXPECT_NE(made, (Map{{1, "a"}, {2, "b"}}));
}

TEST(FlatMap, AtAMissingKeyThrows) {
  const Map map{{1, "a"}};
  EXPECT_THROW(static_cast<void>(map.at(2)), std::out_of_range);
}

}  // namespace
