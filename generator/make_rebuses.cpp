#include "generator/make_rebuses.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "rebus/conventions.h"
#include "rebus/reader.h"

namespace rebus {
namespace {

// A drawing that takes longer than this to find is given up for the next candidate.
constexpr int kMaxSteps = 3000;
constexpr int kAttemptsPerSolution = 6;
// Lone letters read by name fit almost any word; rebuses made of nothing else are kept to this
// share of the pack, in percent.
constexpr std::size_t kMaxNamesOnlyShare = 50;
constexpr std::size_t kMaxLines = 3;
constexpr std::size_t kMaxItemsPerLine = 6;
constexpr std::size_t kMaxPlainLetters = 4;
constexpr std::size_t kMaxCount = 5;
// Solutions of one word are words worth guessing: neither too short nor too long to draw.
constexpr std::size_t kMinWordLetters = 6;
constexpr std::size_t kMaxWordLetters = 12;
constexpr std::size_t kMaxSolutionLetters = 22;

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
  Drawer(std::string letters, std::vector<int> word_lengths, bool letter_names, Random& random)
      : letters_(std::move(letters)), letter_names_(letter_names), random_(random) {
    std::size_t at = 0;
    for (int length : word_lengths) {
      words_.push_back(letters_.substr(at, static_cast<std::size_t>(length)));
      at += static_cast<std::size_t>(length);
      boundaries_.push_back(at);
    }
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
        if (rest.starts_with(word))
          devices.push_back(
              {ItemKind::kDevice, Device::kNumber, std::string(number.digits), word.size()});
    for (const auto& sign : SignWords())
      if (rest.starts_with(sign.word))
        devices.push_back(
            {ItemKind::kDevice, Device::kSign, std::string(sign.sign), sign.word.size()});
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
    if (line_items > 0 && lines < kMaxLines) {
      for (auto over : OverWords())
        if (rest.size() > over.size() && rest.starts_with(over))
          breaks.push_back({ItemKind::kLineOver, Device::kOver, "", over.size()});
      if (line_has_device && line_items >= 2 && at > 0 && AtWordBoundary(at))
        breaks.push_back({ItemKind::kLineFollows, Device::kNumber, "", 0});
    }
    if (line_items >= kMaxItemsPerLine) devices.clear(), names.clear();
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
  std::vector<std::string> words_;
  std::vector<std::size_t> boundaries_;
  bool letter_names_;
  Random& random_;
  int steps_ = 0;
};

// The drawing as text: one space between pieces of a word, three between words.
std::string PuzzleText(const std::vector<Item>& items, const Drawer& drawer) {
  std::string text;
  std::size_t at = 0;
  bool line_start = true;
  for (const Item& item : items) {
    if (item.kind == ItemKind::kLineFollows || item.kind == ItemKind::kLineOver) {
      text += '\n';
      at += item.letters;
      line_start = true;
      continue;
    }
    if (!line_start) text += drawer.AtWordBoundary(at) ? "   " : " ";
    text += item.drawn;
    at += item.letters;
    line_start = false;
  }
  return text;
}

bool OnlyNames(const DeviceSet& devices) {
  for (std::size_t d = 0; d < devices.size(); ++d)
    if (devices[d] && d != static_cast<std::size_t>(Device::kLetterName)) return false;
  return true;
}

// Kinds of device other than names count most; names count a little.
int Score(const DeviceSet& devices) {
  int score = 0;
  for (std::size_t d = 0; d < devices.size(); ++d)
    if (devices[d]) score += d == static_cast<std::size_t>(Device::kLetterName) ? 1 : 3;
  return score;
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
                                        const WordSet& used, Figures* figures) {
  Figures local;
  Figures& tally = figures ? *figures : local;
  // Common means among the first 20,000 of the frequency ranks.
  WordSet common_words;
  for (std::size_t i = 0; i < lists.common.size() && i < 20000; ++i)
    common_words.insert(lists.common[i]);

  std::vector<std::vector<std::string>> candidates;
  for (const auto& phrase : lists.phrases) {
    auto words = SplitWords(phrase);
    if (words.size() >= 2 && FitSolution(words, lists, dictionary, common_words))
      candidates.push_back(std::move(words));
  }
  for (std::size_t i = 0; i < lists.common.size() && i < 20000; ++i) {
    std::size_t letters = FoldLetters(lists.common[i]).size();
    if (letters >= kMinWordLetters && letters <= kMaxWordLetters &&
        FitSolution({lists.common[i]}, lists, dictionary, common_words))
      candidates.push_back({lists.common[i]});
  }
  Random random(seed);
  Shuffle(candidates, random);

  WordSet taken = used;
  std::size_t names_only = 0;
  std::vector<GeneratedRebus> made;
  const WordCheck in_dictionary = [&](std::string_view word, std::size_t) {
    return dictionary.Has(word);
  };
  for (const auto& words : candidates) {
    if (made.size() >= count) break;
    std::string key = JoinFolded(words);
    if (taken.count(key)) continue;
    std::string letters = FoldLetters(key);
    if (letters.size() > kMaxSolutionLetters) continue;
    ++tally.candidates;
    std::vector<int> lengths;
    for (const auto& word : words) lengths.push_back(static_cast<int>(FoldLetters(word).size()));

    // Several drawings, each judged by the reader; the one with the most kinds of device
    // wins, so that the pack is more than lone letters read by name.
    bool drawn = false;
    std::optional<GeneratedRebus> best;
    int best_score = 0;
    std::array<bool, 2> impossible{};  // by whether lone letters are named
    for (int attempt = 0; attempt < kAttemptsPerSolution; ++attempt) {
      const bool letter_names = attempt % 2 == 1;
      if (impossible[letter_names]) continue;
      Drawer drawer(letters, lengths, letter_names, random);
      auto items = drawer.Draw();
      if (!items) {
        impossible[letter_names] = drawer.Exhausted();
        continue;
      }
      drawn = true;
      DeviceSet devices{};
      for (const Item& item : *items)
        if (item.kind == ItemKind::kDevice || item.kind == ItemKind::kLineOver)
          devices[static_cast<std::size_t>(item.device)] = true;
      // Only a better drawing is worth the reader's time.
      if (best && Score(devices) <= best_score) continue;
      std::string puzzle = PuzzleText(*items, drawer);
      Readings readings = ReadPuzzle(puzzle, lengths, in_dictionary, 2);
      if (!readings.complete || readings.fitting.size() != 1 ||
          readings.fitting[0].letters != letters || readings.fitting[0].derivations != 1) {
        ++tally.not_one_reading;
        continue;
      }
      best = GeneratedRebus{std::move(puzzle), {}, {}, devices};
      best_score = Score(devices);
    }
    if (!drawn) ++tally.undrawable;
    if (!best) continue;
    if (OnlyNames(best->devices)) {
      if (names_only >= count * kMaxNamesOnlyShare / 100) {
        ++tally.set_aside;
        continue;
      }
      ++names_only;
    }
    for (const auto& word : words) {
      if (!best->solution.empty()) best->solution += ' ';
      best->solution += UpperCase(word);
    }
    best->word_lengths = lengths;
    for (std::size_t d = 0; d < best->devices.size(); ++d) tally.by_device[d] += best->devices[d];
    taken.insert(key);
    made.push_back(std::move(*best));
  }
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
