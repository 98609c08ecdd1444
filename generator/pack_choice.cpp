/*
 * Cuts a pool down to a pack by dropping one rebus per pass. Each pass recounts the kept ones and
 * takes its limits afresh from the current size, since a departure moves both. It ends once no
 * share is broken and the size is within count, or nothing is left.
 */
#include "generator/pack_choice.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "generator/editor_rules.h"

namespace generator {

std::vector<GeneratedRebus> ChoosePack(std::vector<PackCandidate> pool, std::size_t count,
                                       Figures& tally) {
  // Flags rather than erasures keep indices steady and the pool's order intact for the result.
  std::vector<bool> kept(pool.size(), true);
  std::size_t size = pool.size();
  while (size > 0) {
    std::size_t phrases = 0, several = 0, few_plain = 0, difficile = 0;
    std::unordered_map<std::string, std::size_t> uses, sign_uses;
    for (std::size_t i = 0; i < pool.size(); ++i) {
      if (!kept[i]) continue;
      phrases += pool[i].phrase;
      several += pool[i].several_kinds;
      few_plain += pool[i].few_plain;
      difficile += pool[i].difficile;
      for (const auto& word : pool[i].long_words) ++uses[word];
      for (const auto& sign : pool[i].signs) ++sign_uses[sign];
    }
    // Of 50 kept, 29 phrases fall short (2900 < 3000) and 30 hold.
    const bool short_of_phrases = phrases * 100 < size * kMinPhraseShare;
    const bool short_of_several = several * 100 < size * kMinSeveralKindsShare;
    // Exactly half still falls short: 25 of 50 fails, 26 holds.
    const bool short_of_few_plain = few_plain * 2 <= size;
    const bool short_of_difficile = difficile * 100 < size * kMinDifficileShare;
    // Rounds down, but never below one use: 250 kept allow 2, 199 allow 1.
    const std::size_t max_per_word = std::max<std::size_t>(1, size * kMaxWordShare / 100);
    const std::size_t max_per_sign = std::max<std::size_t>(1, size * kMaxSignShare / 100);
    auto worn = [&](const PackCandidate& c) {
      return std::any_of(c.long_words.begin(), c.long_words.end(),
                         [&](const std::string& w) { return uses[w] > max_per_word; }) ||
             std::any_of(c.signs.begin(), c.signs.end(),
                         [&](const std::string& s) { return sign_uses[s] > max_per_sign; });
    };
    // A worn candidate adds one fault, however many of its words or signs are over.
    auto faults = [&](const PackCandidate& c) {
      return (short_of_phrases && !c.phrase) + (short_of_several && !c.several_kinds) +
             (short_of_few_plain && !c.few_plain) + (short_of_difficile && !c.difficile) + worn(c);
    };
    std::optional<std::size_t> leaving;
    int most = 0;
    for (std::size_t i = 0; i < pool.size(); ++i) {
      if (!kept[i]) continue;
      const int f = faults(pool[i]);
      // A tie needs f > 0, so leaving is already set when it is read; on equal scores the later
      // one goes.
      if (f > most || (f == most && f > 0 && pool[i].score <= pool[*leaving].score))
        most = f, leaving = i;
    }
    if (!leaving && size > count) {
      // Every share holds: the weakest leave until the pack is the size asked for, those that
      // add nothing to a share first.
      auto weight = [](const PackCandidate& c) {
        return c.phrase + c.several_kinds + c.few_plain + c.difficile;
      };
      for (std::size_t i = 0; i < pool.size(); ++i) {
        if (!kept[i]) continue;
        if (!leaving || weight(pool[i]) < weight(pool[*leaving]) ||
            (weight(pool[i]) == weight(pool[*leaving]) && pool[i].score <= pool[*leaving].score))
          leaving = i;
      }
    }
    if (!leaving) break;
    // Dropping one may break a share that held, so the next pass counts again.
    kept[*leaving] = false;
    --size;
    ++tally.left_out;
  }
  std::vector<GeneratedRebus> made;
  for (std::size_t i = 0; i < pool.size(); ++i)
    if (kept[i]) made.push_back(std::move(pool[i].rebus));
  return made;
}

}  // namespace generator
