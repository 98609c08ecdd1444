// The help's rows, as the player's key (F3) shows them.
#include "rebus/conventions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Each sign is explained in one row: SEGNI lists those no other row explains, so that the key
// does not say ½ under SEGNI and again under MEZZO, as if they were two conventions.
TEST(HelpRows, ExplainEachSignInOneRow) {
  const std::map<std::string, std::string> row_of = {
      {"\u00d7", "SEGNI"}, {"+", "SEGNI"},          {"\u2212", "SEGNI"},     {".", "SEGNI"},
      {"=", "UGUALE"},     {"/", "FRAZIONE"},       {"\u00f7", "CONFRONTI"}, {"<", "CONFRONTI"},
      {">", "CONFRONTI"},  {"\u2260", "CONFRONTI"}, {"\u00bd", "MEZZO"}};
  std::map<std::string, std::string> rules;
  for (const auto& row : rebus::HelpRows()) rules[row.name] = row.rule;
  for (const auto& sign : rebus::SignWords()) {
    const std::string drawn(sign.sign);
    ASSERT_TRUE(row_of.count(drawn)) << drawn << " has no row in this table";
    const std::string& own = row_of.at(drawn);
    ASSERT_TRUE(rules.count(own)) << own;
    EXPECT_NE(rules[own].find(drawn), std::string::npos) << drawn << " in " << own;
    if (own != "SEGNI")
      EXPECT_EQ(rules["SEGNI"].find(drawn + " "), std::string::npos) << drawn << " twice";
    else
      EXPECT_NE(rules["SEGNI"].find(drawn + " " + std::string(sign.written)), std::string::npos)
          << drawn;
  }
}

}  // namespace
