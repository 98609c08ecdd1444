#include "generator/make_rebuses.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "generator/editor_rules.h"
#include "generator/pack_choice.h"
#include "rebus/conventions.h"
#include "rebus/reader.h"

namespace rebus {
namespace {

// A drawing that takes longer than this to find is given up for another.
constexpr int kMaxSteps = 3000;
// Drawings made of each answer, and how many of the best the reader judges.
constexpr int kDrawings = 64;
constexpr std::size_t kJudged = 8;
constexpr std::size_t kMaxLines = 3;
constexpr std::size_t kMaxItemsPerLine = 6;
constexpr std::size_t kMaxPlainLetters = 6;
constexpr std::size_t kMaxCount = 5;
// Answers of one word are words worth guessing: neither too short nor too long to draw.
constexpr std::size_t kMinWordLetters = 6;
constexpr std::size_t kMaxWordLetters = 12;
constexpr std::size_t kMaxSolutionLetters = 22;
// No rebus keeps more plain letters than this share of its answer.
constexpr double kMaxPlainShare = 0.70;
// Answer words of this many letters or more have their share of the pack.
constexpr std::size_t kMinCappedWord = 4;

// A small generator of our own, so that a seed gives the same pack on every library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // Uniform in [0, bound).
  std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(Next() % bound); }

 private:
  std::uint64_t state_;
};

template <typename T>
void Shuffle(std::vector<T>& items, Random& random) {
  for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[random.Below(i)]);
}

enum class ItemKind { kPlain, kDevice, kLineFollows, kLineOver };

struct Item {
  ItemKind kind;
  Device device = Device::kNumber;
  std::string drawn;
  std::size_t letters = 0;  // how many letters of the solution it reads as
};

// One attempt at drawing a solution, depth first in an order the random source shuffles.
class Drawer {
 public:
  Drawer(std::string letters, std::vector<int> word_lengths, bool letter_names, Random& random,
         const WordSet& worn)
      : letters_(std::move(letters)), letter_names_(letter_names), random_(random), worn_(worn) {
    std::size_t at = 0;
    for (int length : word_lengths) {
      words_.push_back(letters_.substr(at, static_cast<std::size_t>(length)));
      at += static_cast<std::size_t>(length);
      boundaries_.push_back(at);
    }
    content_words_ = ContentWordsOf(words_);
  }

  std::optional<std::vector<Item>> Draw() {
    std::vector<Item> items;
    if (Walk(0, items, false, 0, 1)) return items;
    return std::nullopt;
  }

  // The last Draw looked at every drawing there is and found none: another order won't either.
  bool Exhausted() const { return steps_ <= kMaxSteps; }

  bool AtWordBoundary(std::size_t at) const {
    return at == 0 || std::find(boundaries_.begin(), boundaries_.end(), at) != boundaries_.end();
  }

 private:
  bool StartsWith(std::size_t at, std::string_view word) const {
    return std::string_view(letters_).substr(at).starts_with(word);
  }

  // A group drawn as it reads: short, no word of the solution given away, no run of one letter
  // (that reads as a count), and a lone consonant only where lone letters are not named.
  bool PlainFits(std::string_view group) const {
    if (group.empty() || group.size() > kMaxPlainLetters) return false;
    if (std::find(words_.begin(), words_.end(), group) != words_.end()) return false;
    if (GivesAway(group, content_words_)) return false;
    if (group.size() >= 2 &&
        std::all_of(group.begin(), group.end(), [&](char c) { return c == group[0]; }))
      return false;
    if (letter_names_ && group.size() == 1 && LetterNameOf(group[0]).size() > 1) return false;
    return true;
  }

  std::vector<Item> Choices(std::size_t at, const std::vector<Item>& items, bool line_has_device,
                            std::size_t line_items, std::size_t lines) const {
    std::vector<Item> devices, plains, breaks;
    std::string_view rest = std::string_view(letters_).substr(at);
    for (const auto& number : NumberWords())
      for (auto word : number.words)
        if (rest.starts_with(word) && !worn_.contains(number.digits))
          devices.push_back(
              {ItemKind::kDevice, Device::kNumber, std::string(number.digits), word.size()});
    for (const auto& sign : SignWords()) {
      if (!rest.starts_with(sign.word) || worn_.contains(sign.sign)) continue;
      // A fraction bar stands between two groups of one line.
      if (sign.device == Device::kOver &&
          (line_items == 0 || rest.size() == sign.word.size() || line_items >= kMaxItemsPerLine))
        continue;
      devices.push_back({ItemKind::kDevice, sign.device, std::string(sign.sign), sign.word.size()});
    }
    for (std::size_t n = 2; n <= kMaxCount; ++n) {
      auto word = NumberWordsOf(std::to_string(n))[0];
      if (rest.size() <= word.size() || !rest.starts_with(word)) continue;
      const char letter = rest[word.size()];
      devices.push_back(
          {ItemKind::kDevice, Device::kCount, std::string(n, letter), word.size() + 1});
      // Or the letter by its name: TRE DI, drawn DDD.
      for (const auto& name : LetterNames())
        if (name.name.size() > 1 && rest.substr(word.size()).starts_with(name.name))
          devices.push_back({ItemKind::kDevice, Device::kCount, std::string(n, name.letter),
                             word.size() + name.name.size()});
    }
    std::vector<Item> names;
    if (letter_names_)
      for (const auto& name : LetterNames())
        if (name.name.size() > 1 && rest.starts_with(name.name))
          names.push_back({ItemKind::kDevice, Device::kLetterName, std::string(1, name.letter),
                           name.name.size()});
    for (auto between : BetweenWords())
      for (std::size_t x = 1; x <= kMaxPlainLetters && x < rest.size(); ++x) {
        if (rest.substr(x).substr(0, between.size()) != between) continue;
        std::string_view inner = rest.substr(0, x);
        for (std::size_t y = 1; y <= kMaxPlainLetters && x + between.size() + y <= rest.size();
             ++y) {
          std::string_view outer = rest.substr(x + between.size(), y);
          if (outer == inner || !PlainFits(inner) || !PlainFits(outer)) continue;
          std::string drawn =
              std::string(outer) + " " + std::string(inner) + " " + std::string(outer);
          devices.push_back({ItemKind::kDevice, Device::kBetween, drawn, x + between.size() + y});
        }
      }
    const bool after_plain = !items.empty() && items.back().kind == ItemKind::kPlain;
    if (!after_plain && line_items < kMaxItemsPerLine)
      for (std::size_t n = 1; n <= kMaxPlainLetters && n <= rest.size(); ++n)
        if (PlainFits(rest.substr(0, n)))
          plains.push_back({ItemKind::kPlain, Device::kNumber, std::string(rest.substr(0, n)), n});
    const bool after_bar = !items.empty() && items.back().kind == ItemKind::kDevice &&
                           items.back().device == Device::kOver;
    if (line_items > 0 && lines < kMaxLines && !after_bar) {
      for (auto over : OverWords())
        if (rest.size() > over.size() && rest.starts_with(over))
          breaks.push_back({ItemKind::kLineOver, Device::kOver, "", over.size()});
      if (line_has_device && line_items >= 2 && at > 0 && AtWordBoundary(at))
        breaks.push_back({ItemKind::kLineFollows, Device::kNumber, "", 0});
    }
    if (line_items >= kMaxItemsPerLine) devices.clear(), names.clear();
    // One piece for the whole answer (2° for SECONDO) is the answer written another way.
    std::erase_if(devices, [&](const Item& item) { return item.letters == letters_.size(); });
    Shuffle(devices, random_);
    Shuffle(names, random_);
    Shuffle(plains, random_);
    Shuffle(breaks, random_);
    // Devices first, so that drawings are made of them more than of plain letters; a line
    // break now and then before them, so that lines stay short.
    std::vector<Item> order;
    const bool breaks_first = random_.Below(3) == 0;
    if (breaks_first) order.insert(order.end(), breaks.begin(), breaks.end());
    order.insert(order.end(), devices.begin(), devices.end());
    // Names are the easiest device to find in any word; taken first, they would be all.
    const bool names_first = random_.Below(3) == 0;
    if (names_first) order.insert(order.end(), names.begin(), names.end());
    order.insert(order.end(), plains.begin(), plains.end());
    if (!names_first) order.insert(order.end(), names.begin(), names.end());
    if (!breaks_first) order.insert(order.end(), breaks.begin(), breaks.end());
    return order;
  }

  bool Walk(std::size_t at, std::vector<Item>& items, bool line_has_device, std::size_t line_items,
            std::size_t lines) {
    if (++steps_ > kMaxSteps) return false;
    if (at == letters_.size()) return line_has_device;
    for (Item& item : Choices(at, items, line_has_device, line_items, lines)) {
      const ItemKind kind = item.kind;
      const std::size_t length = item.letters;
      items.push_back(std::move(item));
      bool done = false;
      switch (kind) {
        case ItemKind::kPlain:
          done = Walk(at + length, items, line_has_device, line_items + 1, lines);
          break;
        case ItemKind::kDevice:
          done = Walk(at + length, items, true, line_items + 1, lines);
          break;
        case ItemKind::kLineFollows:
          done = Walk(at, items, false, 0, lines + 1);
          break;
        case ItemKind::kLineOver:
          // "Su" is a device of both lines it joins.
          done = Walk(at + length, items, true, 0, lines + 1);
          break;
      }
      if (done) return true;
      items.pop_back();
      if (steps_ > kMaxSteps) return false;
    }
    return false;
  }

  std::string letters_;
  std::vector<std::string> words_, content_words_;
  std::vector<std::size_t> boundaries_;
  bool letter_names_;
  Random& random_;
  const WordSet& worn_;  // signs and digit groups that have had their share of the pack
  int steps_ = 0;
};

// The drawing as text: one space between pieces of a word, three between words.
std::string PuzzleText(const std::vector<Item>& items, const Drawer& drawer) {
  std::string text;
  std::size_t at = 0;
  bool line_start = true, after_bar = false;
  for (const Item& item : items) {
    if (item.kind == ItemKind::kLineFollows || item.kind == ItemKind::kLineOver) {
      text += '\n';
      at += item.letters;
      line_start = true;
      continue;
    }
    // A fraction bar joins the groups on either side of it, as in 3/4.
    const bool bar = item.kind == ItemKind::kDevice && item.device == Device::kOver;
    if (!line_start && !bar && !after_bar) text += drawer.AtWordBoundary(at) ? "   " : " ";
    text += item.drawn;
    at += item.letters;
    line_start = false;
    after_bar = bar;
  }
  return text;
}

// What the reader found of a drawing, or what the drawing means to show before it is read.
struct Facts {
  DeviceBits devices = 0;
  std::size_t plain = 0;   // letters standing as they read
  bool cesura = false;     // a piece runs across a break between the answer's words
  bool one_mode = true;    // lone letters all read as drawn, or all by a name of their own
  std::size_t rivals = 0;  // other words the dictionary passed before the diagram cut them
};

int KindCount(DeviceBits devices) { return std::popcount(devices); }

bool OnlyNames(DeviceBits devices) { return devices == BitOf(Device::kLetterName); }

// The score written down in docs/rebus-format.md: two or three kinds of device, few plain
// letters, a cesura, one reading mode for lone letters, few rival words.
double Score(const Facts& facts, std::size_t letters) {
  static constexpr std::array<double, 7> kByKinds = {-10, 0, 6, 8, 7, 7, 7};
  double score = kByKinds[static_cast<std::size_t>(KindCount(facts.devices))];
  if (OnlyNames(facts.devices)) score -= 5;
  score -= 8.0 * static_cast<double>(facts.plain) / static_cast<double>(letters);
  if (facts.cesura) score += 2;
  if (facts.one_mode) score += 1;
  score -= 0.5 * static_cast<double>(std::min<std::size_t>(facts.rivals, 6));
  return score;
}

// What a drawing shows, from its pieces: the reader's own account replaces it once read.
Facts DrawnFacts(const std::vector<Item>& items, const Drawer& drawer, bool letter_names) {
  Facts facts;
  std::size_t at = 0;
  bool lone_vowel = false;
  for (const Item& item : items) {
    if (item.kind == ItemKind::kLineFollows) continue;
    if (item.kind == ItemKind::kLineOver || item.kind == ItemKind::kDevice)
      facts.devices |= BitOf(item.device);
    if (item.kind == ItemKind::kPlain) {
      facts.plain += item.letters;
      if (item.letters == 1) lone_vowel = true;  // names rule out lone consonants drawn plain
    }
    if (item.kind == ItemKind::kDevice && item.device == Device::kBetween)
      facts.plain += item.letters - 3;  // all but TRA or FRA stand as drawn
    for (std::size_t inside = at + 1; inside < at + item.letters; ++inside)
      if (drawer.AtWordBoundary(inside)) facts.cesura = true;
    at += item.letters;
  }
  facts.one_mode = !(letter_names && lone_vowel && (facts.devices & BitOf(Device::kLetterName)));
  return facts;
}

// A phrase that stops on an article, a preposition or a conjunction ("sul punto di") is cut
// from a sentence, not a set phrase.
bool EndsOpen(const std::vector<std::string>& words) {
  static constexpr std::array<std::string_view, 44> kOpenEnds = {
      "a",     "ad",  "agli", "ai",    "al",  "alla", "alle",  "allo",  "che", "col", "con",
      "da",    "dai", "dal",  "dalla", "dei", "del",  "della", "delle", "di",  "e",   "è",
      "ed",    "gli", "i",    "il",    "in",  "la",   "le",    "lo",    "ma",  "nei", "nel",
      "nella", "o",   "od",   "per",   "se",  "su",   "sul",   "sulla", "tra", "fra", "un"};
  return words.size() >= 2 &&
         std::find(kOpenEnds.begin(), kOpenEnds.end(), words.back()) != kOpenEnds.end();
}

bool HasDeviceWord(std::string_view letters) {
  auto holds = [&](std::string_view word) { return letters.find(word) != std::string::npos; };
  for (const auto& number : NumberWords())
    for (auto word : number.words)
      if (holds(word)) return true;
  for (const auto& sign : SignWords())
    if (holds(sign.word)) return true;
  for (auto word : BetweenWords())
    if (holds(word)) return true;
  for (auto word : OverWords())
    if (holds(word)) return true;
  return holds(kUnderWord);
}

std::string JoinFolded(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& word : words) {
    if (!out.empty()) out += ' ';
    out += FoldLetters(word);
  }
  return out;
}

std::vector<std::string> SplitWords(const std::string& phrase) {
  std::vector<std::string> words;
  std::size_t begin = 0;
  while (begin < phrase.size()) {
    std::size_t end = phrase.find(' ', begin);
    if (end == std::string::npos) end = phrase.size();
    if (end > begin) words.push_back(phrase.substr(begin, end - begin));
    begin = end + 1;
  }
  return words;
}

struct Candidate {
  std::string puzzle;
  Facts facts;
  double score = 0;
};

// Many drawings of one answer, the best few judged by the reader; the best it reads back as
// the answer alone wins.
std::optional<Candidate> BestDrawing(const std::string& letters, const std::vector<int>& lengths,
                                     const Dictionary& dictionary, Random& random, Figures& tally,
                                     const WordSet& worn, const WordSet& taken_lines) {
  std::vector<Candidate> drawn;
  std::array<bool, 2> impossible{};  // by whether lone letters are named
  for (int attempt = 0; attempt < kDrawings; ++attempt) {
    const bool letter_names = attempt % 2 == 1;
    if (impossible[letter_names]) continue;
    Drawer drawer(letters, lengths, letter_names, random, worn);
    auto items = drawer.Draw();
    if (!items) {
      impossible[letter_names] = drawer.Exhausted();
      continue;
    }
    Candidate candidate{PuzzleText(*items, drawer), DrawnFacts(*items, drawer, letter_names)};
    candidate.score = Score(candidate.facts, letters.size());
    if (std::none_of(drawn.begin(), drawn.end(),
                     [&](const Candidate& c) { return c.puzzle == candidate.puzzle; }))
      drawn.push_back(std::move(candidate));
  }
  tally.drawings += drawn.size();
  if (drawn.empty()) {
    ++tally.undrawable;
    return std::nullopt;
  }
  std::stable_sort(drawn.begin(), drawn.end(),
                   [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
  std::vector<std::string> words;
  for (std::size_t at = 0; int length : lengths) {
    words.push_back(letters.substr(at, static_cast<std::size_t>(length)));
    at += static_cast<std::size_t>(length);
  }
  std::optional<Candidate> best;
  std::size_t judged = 0;
  for (Candidate& candidate : drawn) {
    if (judged == kJudged) break;
    // What a drawing shows comes close to what the reader finds: one well below the best
    // so far is not worth its reading.
    if (best && candidate.score + 1 <= best->score) break;
    // A line seen in another rebus, or in the help, would be solved before it is read.
    const auto lines = PuzzleLines(candidate.puzzle);
    if (std::any_of(lines.begin(), lines.end(),
                    [&](const std::string& line) { return taken_lines.contains(line); }))
      continue;
    ++judged;
    std::size_t rivals = 0;
    const WordCheck in_dictionary = [&](std::string_view word, std::size_t index) {
      if (!dictionary.Has(word)) return false;
      if (word != words[index]) ++rivals;
      return true;
    };
    Readings readings = ReadPuzzle(candidate.puzzle, lengths, in_dictionary, 2);
    if (!readings.complete || readings.fitting.size() != 1 ||
        readings.fitting[0].letters != letters || readings.fitting[0].derivations != 1) {
      ++tally.not_one_reading;
      continue;
    }
    // The reader's account of the devices, which counts only what the solution needs.
    candidate.facts.devices = readings.fitting[0].devices.Bits();
    candidate.facts.plain = readings.fitting[0].plain_letters;
    candidate.facts.rivals = rivals;
    candidate.score = Score(candidate.facts, letters.size());
    if (!best || candidate.score > best->score) best = std::move(candidate);
  }
  return best;
}

}  // namespace

bool FitSolution(const std::vector<std::string>& words, const WordLists& lists,
                 const Dictionary& dictionary, const WordSet& common_words) {
  if (words.empty()) return false;
  for (const auto& word : words) {
    std::string folded = FoldLetters(word);
    if (folded.empty() || lists.offensive.count(folded)) return false;
    if (!dictionary.lower_words.count(folded)) return false;
    const bool function_word =
        std::find(FunctionWords().begin(), FunctionWords().end(), word) != FunctionWords().end();
    if (!function_word && !common_words.count(word)) return false;
  }
  return true;
}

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
  WordSet taken_lines = used_lines;
  taken_lines.merge(HelpExampleLines());
  const WordSet kept_out = HelpExampleLetters();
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
    std::string letters = FoldLetters(key);
    if (kept_out.contains(letters) || HoldsPhrase(words, lists.vulgar_phrases)) continue;
    if (letters.size() > kMaxSolutionLetters) continue;
    if (!phrase && (letters.size() < kMinWordLetters || letters.size() > kMaxWordLetters)) continue;
    if (EndsOpen(words) || !FitSolution(words, lists, dictionary, common_words)) continue;
    ++tally.fit;
    // Lone letters read by name fit almost any answer; one device more is the least.
    if (!HasDeviceWord(letters)) continue;
    std::vector<int> lengths;
    for (const auto& word : words) lengths.push_back(static_cast<int>(FoldLetters(word).size()));
    std::vector<std::string> folded_words;
    for (const auto& word : words) folded_words.push_back(FoldLetters(word));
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
      rebus.solution += UpperCase(word);
    }
    for (std::size_t d = 0; d < kDeviceCount; ++d) rebus.devices[d] = (facts.devices >> d) & 1u;
    taken.insert(key);
    pool.push_back({std::move(rebus), best->score, phrase, KindCount(facts.devices) >= 2,
                    plain_share <= kMaxMedianPlainShare, std::move(long_words), std::move(signs)});
  }
  std::vector<GeneratedRebus> made = ChoosePack(std::move(pool), count, tally);
  for (const auto& rebus : made)
    for (std::size_t d = 0; d < kDeviceCount; ++d) tally.by_device[d] += rebus.devices[d];
  return made;
}

std::string RebusFileText(const GeneratedRebus& rebus) {
  std::string diagram = "(";
  for (std::size_t i = 0; i < rebus.word_lengths.size(); ++i) {
    if (i) diagram += ' ';
    diagram += std::to_string(rebus.word_lengths[i]);
  }
  diagram += ")";
  return rebus.puzzle + "\n\n" + diagram + "\n---\n" + rebus.solution + "\n";
}

}  // namespace rebus
