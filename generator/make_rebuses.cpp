#include "generator/make_rebuses.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "generator/answer_filter.h"
#include "generator/best_drawing.h"
#include "generator/editor_rules.h"
#include "generator/grade_order.h"
#include "generator/pack_choice.h"
#include "rebus/spelling.h"

namespace generator {
namespace {

// Answers of one word are words worth guessing: neither too short nor too long to draw.
constexpr std::size_t kMinWordLetters = 6;
constexpr std::size_t kMaxWordLetters = 12;
constexpr std::size_t kMaxSolutionLetters = 22;
// No rebus keeps more plain letters than this share of its answer.
constexpr double kMaxPlainShare = 0.70;
// Answer words of this many letters or more have their share of the pack.
constexpr std::size_t kMinCappedWord = 4;

}  // namespace

std::vector<GeneratedRebus> MakeRebuses(std::size_t count, std::uint64_t seed,
                                        const WordLists& lists, const Dictionary& dictionary,
                                        const WordSet& used, Figures* figures,
                                        const WordSet& used_lines) {
  Figures local;
  Figures& tally = figures ? *figures : local;
  // Common means among the first 20,000 of the frequency ranks.
  WordSet common_words;
  for (std::size_t i = 0; i < lists.common.size() && i < 20000; ++i)
    common_words.insert(lists.common[i]);

  // No word may fill more than its share of the pack as asked for; the choice below keeps it
  // within the share of the pack as it comes out.
  const std::size_t max_per_word = std::max<std::size_t>(1, count * kMaxWordShare / 100);

  Random random(seed);
  WordSet taken = used;
  for (const auto& example : lists.examples) taken.insert(JoinFolded(SplitWords(example)));
  // No answer of the same content words as one already there, or as an example.
  WordSet taken_words;
  for (const auto& key : taken) taken_words.insert(SameWordsKey(SplitWords(key)));
  // Nor one that is a run of words of one already there, or holds one as a run.
  WordSet taken_runs;
  for (const auto& key : taken)
    for (auto& run : WordRuns(SplitWords(key))) taken_runs.insert(std::move(run));
  WordSet taken_lines = used_lines;
  taken_lines.merge(HelpExampleLines());
  const WordSet kept_out = HelpExampleLetters();
  WordSet marked;
  for (const auto& answer : lists.marked) marked.insert(JoinFolded(SplitWords(answer)));
  // A sign has its share once it stands in this many of the rebuses drawn so far.
  const std::size_t max_per_sign = std::max<std::size_t>(1, count * kMaxSignShare / 100);
  std::unordered_map<std::string, std::size_t> sign_uses;
  WordSet worn;
  std::unordered_map<std::string, std::size_t> word_uses;
  // The answers already there wear their words too.
  for (const auto& solution : used)
    for (const auto& word : SplitWords(solution))
      if (word.size() >= kMinCappedWord) ++word_uses[word];
  std::vector<PackCandidate> pool;
  for (const Answer& answer : lists.answers) {
    ++tally.answers;
    auto words = SplitWords(answer.text);
    const bool phrase = words.size() >= 2;
    std::string key = JoinFolded(words);
    if (taken.count(key)) continue;
    const std::vector<std::string> key_words = SplitWords(key);
    const std::string same_words = SameWordsKey(key_words);
    if (!same_words.empty() && taken_words.contains(same_words)) continue;
    const std::vector<std::string> runs = WordRuns(key_words);
    if (taken_runs.contains(key) ||
        std::any_of(runs.begin(), runs.end(), [&](const auto& run) { return taken.contains(run); }))
      continue;
    std::string letters = rebus::FoldLetters(key);
    if (kept_out.contains(letters) || HoldsPhrase(words, lists.vulgar_phrases) ||
        marked.contains(key))
      continue;
    if (letters.size() > kMaxSolutionLetters) continue;
    if (!phrase && (letters.size() < kMinWordLetters || letters.size() > kMaxWordLetters)) continue;
    if (EndsOpen(words) || !FitSolution(words, lists, dictionary, common_words)) continue;
    ++tally.fit;
    // Lone letters read by name fit almost any answer; one device more is the least.
    if (!HasDeviceWord(letters)) continue;
    std::vector<int> lengths;
    for (const auto& word : words)
      lengths.push_back(static_cast<int>(rebus::FoldLetters(word).size()));
    std::vector<std::string> folded_words;
    for (const auto& word : words) folded_words.push_back(rebus::FoldLetters(word));
    std::vector<std::string> long_words = ShareKeysOf(folded_words, kMinCappedWord);
    if (std::any_of(long_words.begin(), long_words.end(),
                    [&](const std::string& w) { return word_uses[w] >= max_per_word; })) {
      ++tally.set_aside;
      continue;
    }
    ++tally.candidates;

    auto best = BestDrawing(letters, lengths, dictionary, random, tally, worn, taken_lines);
    if (!best) continue;
    ++tally.read_back;
    const Facts& facts = best->facts;
    const double plain_share =
        static_cast<double>(facts.plain) / static_cast<double>(letters.size());
    if (OnlyNames(facts.devices) || KindCount(facts.devices) == 0 || plain_share > kMaxPlainShare) {
      ++tally.below_par;
      continue;
    }
    for (const auto& word : long_words) ++word_uses[word];
    for (auto& line : PuzzleLines(best->puzzle)) taken_lines.insert(std::move(line));
    std::vector<std::string> signs = SignsDrawn(best->puzzle);
    for (const auto& sign : signs)
      if (++sign_uses[sign] >= max_per_sign) worn.insert(sign);
    GeneratedRebus rebus{std::move(best->puzzle), {}, lengths, {}};
    for (const auto& word : words) {
      if (!rebus.solution.empty()) rebus.solution += ' ';
      rebus.solution += rebus::UpperCase(word);
    }
    for (std::size_t d = 0; d < rebus::kDeviceCount; ++d)
      rebus.devices[d] = (facts.devices >> d) & 1u;
    taken.insert(key);
    taken_words.insert(same_words);
    for (const auto& run : runs) taken_runs.insert(run);
    const bool difficile = GradeOf(rebus) == rebus::Grade::kDifficile;
    pool.push_back({std::move(rebus), best->score, phrase, KindCount(facts.devices) >= 2,
                    plain_share <= kMaxMedianPlainShare, difficile, std::move(long_words),
                    std::move(signs)});
  }
  std::vector<GeneratedRebus> made = ChoosePack(std::move(pool), count, tally);
  for (const auto& rebus : made)
    for (std::size_t d = 0; d < rebus::kDeviceCount; ++d) tally.by_device[d] += rebus.devices[d];
  return made;
}

}  // namespace generator
