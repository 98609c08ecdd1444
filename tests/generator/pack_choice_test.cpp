// Choosing the pack from the rebuses that passed: the largest set, up to the size asked for,
// whose shares hold, the best of each kind kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/pack_choice.h"

namespace {

// Builds small pools of candidates with chosen scores and traits, and checks which ones the pack
// choice keeps. Each case breaks one share at a time or none, so the survivors show which
// candidates leave and in what order. The pool, the size asked for and a fresh tally go in;
// solutions come back in pool order, and the tally must account for those left out.
generator::PackCandidate Candidate(const std::string& solution, double score, bool phrase,
                                   bool several_kinds, bool few_plain,
                                   std::vector<std::string> long_words = {},
                                   std::vector<std::string> signs = {}, bool difficile = true) {
  generator::PackCandidate candidate;
  candidate.rebus.solution = solution;
  candidate.score = score;
  candidate.phrase = phrase;
  candidate.several_kinds = several_kinds;
  candidate.few_plain = few_plain;
  candidate.difficile = difficile;
  // Without words of its own a candidate wears its solution as its one long word. The solutions
  // within a pool differ, so such candidates never compete over a word.
  candidate.long_words = long_words.empty() ? std::vector<std::string>{solution} : long_words;
  candidate.signs = std::move(signs);
  return candidate;
}

struct ChoiceCase {
  const char* what;
  std::vector<generator::PackCandidate> pool;
  // An upper limit: most cases ask for 10 from a smaller pool, so that only the shares decide.
  std::size_t count;
  std::vector<std::string> kept;  // in the pool's order
};

// Where a word, stem or sign is overused, one use is still allowed in a small pack. In the sign
// case S1 leaves to S2 and T1 leaves because S2 also draws 1; the four left keep one ×, though
// that is over a fifth.
TEST(PackChoice, KeepsTheLargestPackWhoseSharesHold) {
  using generator::PackCandidate;
  // Three phrases of six are 50%; dropping N2, the lowest one-word score, gives three of five,
  // exactly 60%. Two of four with few plain letters is only half, so H2 leaves and two of three
  // remain. One DIFFICILE of six is under a fifth; without E2 it is one of five, which is enough.
  const std::vector<ChoiceCase> cases = {
      {"every share holds: the size asked for, the weakest left out",
       {Candidate("A1", 5, true, true, true), Candidate("A2", 1, true, true, true),
        Candidate("A3", 3, true, true, true)},
       2,
       {"A1", "A3"}},
      {"too few phrases: one-word answers leave, the lowest score first, until 60% are phrases",
       {Candidate("P1", 1, true, true, true), Candidate("N1", 9, false, true, true),
        Candidate("P2", 1, true, true, true), Candidate("N2", 2, false, true, true),
        Candidate("P3", 1, true, true, true), Candidate("N3", 8, false, true, true)},
       10,
       {"P1", "N1", "P2", "P3", "N3"}},
      {"too few with several kinds of device",
       {Candidate("S1", 1, true, true, true), Candidate("O1", 7, true, false, true),
        Candidate("O2", 6, true, false, true)},
       10,
       {"S1"}},
      {"more than half must show few plain letters",
       {Candidate("H1", 9, true, true, false), Candidate("L1", 1, true, true, true),
        Candidate("H2", 8, true, true, false), Candidate("L2", 1, true, true, true)},
       10,
       {"H1", "L1", "L2"}},
      {"a word worn by more than its share: its best use stays",
       {Candidate("W1", 2, true, true, true, {"CASA"}),
        Candidate("W2", 4, true, true, true, {"CASA"}), Candidate("X1", 1, true, true, true)},
       10,
       {"W2", "X1"}},
      {"a stem worn by more than its share, whatever the word: its best use stays",
       {Candidate("F1", 2, true, true, true, {"PERSONA", "~PERSO"}),
        Candidate("F2", 4, true, true, true, {"PERSONALE", "~PERSO"}),
        Candidate("X1", 1, true, true, true)},
       10,
       {"F2", "X1"}},
      {"a sign in more than a fifth of the pack: its best uses stay",
       {Candidate("S1", 3, true, true, true, {}, {"\u00d7"}),
        Candidate("S2", 5, true, true, true, {}, {"\u00d7", "1"}),
        Candidate("T1", 1, true, true, true, {}, {"1"}), Candidate("T2", 1, true, true, true),
        Candidate("T3", 1, true, true, true), Candidate("T4", 1, true, true, true)},
       10,
       {"S2", "T2", "T3", "T4"}},
      {"too few DIFFICILE: the easier ones leave, the lowest score first, until a fifth are",
       {Candidate("D1", 1, true, true, true), Candidate("E1", 9, true, true, true, {}, {}, false),
        Candidate("E2", 2, true, true, true, {}, {}, false),
        Candidate("E3", 8, true, true, true, {}, {}, false),
        Candidate("E4", 7, true, true, true, {}, {}, false),
        Candidate("E5", 6, true, true, true, {}, {}, false)},
       10,
       {"D1", "E1", "E3", "E4", "E5"}},
      {"no phrase at all: nothing holds",
       {Candidate("N1", 9, false, true, true), Candidate("N2", 9, false, true, true)},
       10,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new tally for each case, since its count is compared with this pool alone.
    generator::Figures tally;
    const auto made = generator::ChoosePack(c.pool, c.count, tally);
    std::vector<std::string> kept;
    for (const auto& rebus : made) kept.push_back(rebus.solution);
    EXPECT_EQ(kept, c.kept);
    // Candidates dropped for size count as left out just like those dropped for a share: 1 in the
    // first case, and both in the last, where the pack is empty.
    EXPECT_EQ(tally.left_out, c.pool.size() - made.size());
  }
}

}  // namespace
