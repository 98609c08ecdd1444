#include "generator/drawer.h"

#include <algorithm>

#include "generator/editor_rules.h"
#include "rebus/spelling.h"

namespace generator {
namespace {

using rebus::BetweenWords;
using rebus::Device;
using rebus::LetterNames;
using rebus::NumberWords;
using rebus::NumberWordsOf;
using rebus::OverWords;
using rebus::SignWords;

// A drawing that takes longer than this to find is given up for another.
constexpr int kMaxSteps = 3000;
constexpr std::size_t kMaxLines = 3;
constexpr std::size_t kMaxItemsPerLine = 6;
constexpr std::size_t kMaxPlainLetters = 6;
constexpr std::size_t kMaxCount = 5;

}  // namespace

Drawer::Drawer(std::string letters, const std::vector<int>& word_lengths, bool letter_names,
               Random& random, const WordSet& worn)
    : letters_(std::move(letters)),
      words_(rebus::WordsOf(letters_, word_lengths)),
      content_words_(ContentWordsOf(words_)),
      letter_names_(letter_names),
      random_(random),
      worn_(worn) {
  std::size_t at = 0;
  for (int length : word_lengths) boundaries_.push_back(at += static_cast<std::size_t>(length));
}

std::optional<std::vector<Item>> Drawer::Draw() {
  std::vector<Item> items;
  if (Walk(0, items, Line{})) return items;
  return std::nullopt;
}

bool Drawer::Exhausted() const { return steps_ <= kMaxSteps; }

bool Drawer::AtWordBoundary(std::size_t at) const {
  return at == 0 || std::find(boundaries_.begin(), boundaries_.end(), at) != boundaries_.end();
}

// A group drawn as it reads: short, no word of the solution given away or hidden inside it
// (LAVITA for PER LA VITA), no run of one letter
// (that reads as a count), and a lone consonant only where lone letters are not named.
bool Drawer::PlainFits(std::string_view group) const {
  if (group.empty() || group.size() > kMaxPlainLetters) return false;
  if (std::find(words_.begin(), words_.end(), group) != words_.end()) return false;
  if (GivesAway(group, content_words_)) return false;
  if (group.size() >= 2 &&
      std::all_of(group.begin(), group.end(), [&](char c) { return c == group[0]; }))
    return false;
  if (letter_names_ && group.size() == 1 && rebus::LetterNameOf(group[0]).size() > 1) return false;
  return true;
}

std::vector<Item> Drawer::Choices(std::size_t at, const std::vector<Item>& items, Line line) const {
  const std::size_t line_items = line.items;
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
    devices.push_back({ItemKind::kDevice, Device::kCount, std::string(n, letter), word.size() + 1});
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
      for (std::size_t y = 1; y <= kMaxPlainLetters && x + between.size() + y <= rest.size(); ++y) {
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
  if (line_items > 0 && line.count < kMaxLines && !after_bar) {
    if (line.join != Join::kPairUpper)
      for (auto over : OverWords())
        if (rest.size() > over.size() && rest.starts_with(over))
          breaks.push_back({ItemKind::kLineOver, Device::kOver, "", over.size()});
    if (line.has_device && line_items >= 2 && at > 0 && AtWordBoundary(at))
      breaks.push_back({ItemKind::kLineFollows, Device::kNumber, "", 0});
  }
  if (line_items >= kMaxItemsPerLine) devices.clear(), names.clear();
  // One piece for the whole answer (2° for SECONDO) is the answer written another way.
  std::erase_if(devices, [&](const Item& item) { return item.letters == letters_.size(); });
  Shuffle(devices, random_);
  Shuffle(names, random_);
  Shuffle(plains, random_);
  Shuffle(breaks, random_);
  // The pair "X sotto Y" stands alone: X, this whole line, goes under the next. Last of the
  // breaks, and after the shuffle, so that it takes nothing from the random source: a pack
  // that draws no such pair stays the pack it was.
  const std::string_view under = rebus::kUnderWord;
  if (line_items > 0 && line.count < kMaxLines && !after_bar && line.join == Join::kFollows &&
      rest.size() > under.size() && rest.starts_with(under))
    breaks.push_back({ItemKind::kLineUnder, Device::kOver, "", under.size()});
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

bool Drawer::Walk(std::size_t at, std::vector<Item>& items, Line line) {
  if (++steps_ > kMaxSteps) return false;
  if (at == letters_.size()) return line.has_device;
  for (Item& item : Choices(at, items, line)) {
    const ItemKind kind = item.kind;
    const std::size_t length = item.letters;
    items.push_back(std::move(item));
    Line next = line;
    if (kind == ItemKind::kPlain || kind == ItemKind::kDevice) {
      next.has_device = line.has_device || kind == ItemKind::kDevice;
      ++next.items;
    } else {
      // "Su" and "sotto" are a device of both lines they join.
      const Join join = kind == ItemKind::kLineFollows ? Join::kFollows
                        : kind == ItemKind::kLineOver  ? Join::kOver
                                                       : Join::kPairUpper;
      next = {join, kind != ItemKind::kLineFollows, 0, line.count + 1};
    }
    const bool done = Walk(at + length, items, next);
    if (done) return true;
    items.pop_back();
    if (steps_ > kMaxSteps) return false;
  }
  return false;
}

// The drawing as text: one space between pieces of a word, three between words; the lower
// line of a "sotto" pair, drawn first, under the upper one.
std::string PuzzleText(const std::vector<Item>& items, const Drawer& drawer) {
  std::vector<std::string> lines(1);
  std::vector<std::size_t> under;  // the lines that go under the one after them
  std::size_t at = 0;
  bool after_bar = false;
  for (const Item& item : items) {
    if (item.kind == ItemKind::kLineFollows || item.kind == ItemKind::kLineOver ||
        item.kind == ItemKind::kLineUnder) {
      if (item.kind == ItemKind::kLineUnder) under.push_back(lines.size() - 1);
      lines.emplace_back();
      at += item.letters;
      continue;
    }
    std::string& text = lines.back();
    // A fraction bar joins the groups on either side of it, as in 3/4.
    const bool bar = item.kind == ItemKind::kDevice && item.device == Device::kOver;
    if (!text.empty() && !bar && !after_bar) text += drawer.AtWordBoundary(at) ? "   " : " ";
    text += item.drawn;
    at += item.letters;
    after_bar = bar;
  }
  for (std::size_t line : under) std::swap(lines[line], lines[line + 1]);
  std::string text;
  for (const auto& line : lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

}  // namespace generator
