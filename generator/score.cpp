/*
 * Turns what a drawing shows into one number by which drawings are ranked. DrawnFacts walks the
 * pieces in order, gathering devices, plain letters and word breaks into a Facts, and Score weighs
 * these against the answer's length. DrawnFacts leaves rivals at zero, so Score takes nothing off
 * for them until a caller sets the count.
 */
#include "generator/score.h"

#include <algorithm>
#include <array>
#include <bit>

namespace generator {

using rebus::BitOf;
using rebus::Device;
using rebus::DeviceBits;

int KindCount(DeviceBits devices) { return std::popcount(devices); }

bool OnlyNames(DeviceBits devices) { return devices == BitOf(Device::kLetterName); }

double Score(const Facts& facts, std::size_t letters) {
  static constexpr std::array<double, 7> kByKinds = {-10, 0, 6, 8, 7, 7, 7};
  // Three kinds, 2 plain letters of 16, a cesura, one mode and 4 rivals give 8 - 1 + 2 + 1 - 2 =
  // 8.
  double score = kByKinds[static_cast<std::size_t>(KindCount(facts.devices))];
  if (OnlyNames(facts.devices)) score -= 5;
  score -= 8.0 * static_cast<double>(facts.plain) / static_cast<double>(letters);
  if (facts.cesura) score += 2;
  if (facts.one_mode) score += 1;
  score -= 0.5 * static_cast<double>(std::min<std::size_t>(facts.rivals, 6));
  return score;
}

Facts DrawnFacts(const std::vector<Item>& items, const Drawer& drawer, bool letter_names) {
  Facts facts;
  std::size_t at = 0;
  bool lone_vowel = false;
  for (const Item& item : items) {
    if (item.kind == ItemKind::kLineFollows) continue;
    if (item.kind == ItemKind::kLineOver || item.kind == ItemKind::kLineUnder ||
        item.kind == ItemKind::kDevice)
      facts.devices |= BitOf(item.device);
    if (item.kind == ItemKind::kPlain) {
      facts.plain += item.letters;
      if (item.letters == 1) lone_vowel = true;  // names rule out lone consonants drawn plain
    }
    if (item.kind == ItemKind::kDevice && item.device == Device::kBetween)
      facts.plain += item.letters - 3;  // all but TRA or FRA stand as drawn
    // A break at the piece's own edge is no cesura: 4 letters starting at 3 test 4, 5 and 6.
    for (std::size_t inside = at + 1; inside < at + item.letters; ++inside)
      if (drawer.AtWordBoundary(inside)) facts.cesura = true;
    at += item.letters;
  }
  facts.one_mode = !(letter_names && lone_vowel && (facts.devices & BitOf(Device::kLetterName)));
  return facts;
}

}  // namespace generator
