#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "player/fit_search.h"
#include "player/player_look.h"

// How every front end sets a text in its area: which sizes it tries, in what order, and how
// its lines are cut into rows. The front end measures; this decides.
namespace player {

enum class TextKind {
  // A rebus: a line break means something (a line below another reads as "SU"), so each line
  // keeps one row of its own and the text shrinks for it. Only a line too long even at the
  // smallest readable size is broken, each part but the last ending in the continuation mark.
  kLines,
  // A sentence that says why there is no rebus: wrapped at blanks, as prose is.
  kProse,
};

enum class Breaking {
  // Each line one row, however wide.
  kNone,
  // At blanks; a word wider than the room stops the setting.
  kAtBlanks,
  // At blanks, and inside a word wider than the room.
  kAnywhere,
};

// One row of a set text: the units [begin, end) of the whole text.
struct TextRow {
  std::size_t begin = 0;
  std::size_t end = 0;
  // The mark included.
  double width = 0;
  // The line goes on in the next row, and the continuation mark follows this one.
  bool marked = false;
};

struct SetRows {
  std::vector<TextRow> rows;
  double width = 0;
  // False when the setting stopped early: a line or a word too wide for the breaking, or more
  // rows than the room holds.
  bool complete = true;
};

// The room a text is set in, and how.
struct RowRoom {
  double width = 0;
  std::size_t max_rows = 0;
  Breaking breaking = Breaking::kNone;
  // Zero when breaks are not marked.
  double mark_width = 0;
};

// Only a rebus says where its lines were broken: a sentence reads on by itself.
inline bool MarksBreaks(TextKind kind) { return kind == TextKind::kLines; }

struct FitStep {
  int smallest = 0;
  int largest = 0;
  Breaking breaking = Breaking::kNone;
};

// The sizes a text tries, step by step; the first step where some size fits gives its largest.
inline std::vector<FitStep> FitSteps(TextKind kind, int max_pixel_size) {
  const int largest = std::max(look::kMinPixelSize, max_pixel_size);
  if (kind == TextKind::kLines) {
    // Whole lines at any readable size; then the breaks, at the smallest readable size, so
    // that only the lines too long for it break; smaller still only when the rows will not
    // fit even then.
    return {{look::kMinPixelSize, largest, Breaking::kNone},
            {look::kLastResortPixelSize, look::kMinPixelSize, Breaking::kAnywhere}};
  }
  return {{look::kMinPixelSize, largest, Breaking::kAtBlanks},
          {look::kLastResortPixelSize, largest, Breaking::kAnywhere}};
}

struct TextFit {
  int pixel_size = 0;
  Breaking breaking = Breaking::kNone;
  // False when not even the last resort fits: the text is drawn at it all the same.
  bool fits = false;
};

// The largest size and the breaking at which fits(pixel_size, breaking) holds, step by step.
// Within a step the sizes tried that fit grow, so the last one that fitted is the answer.
template <typename Fits>
TextFit ChooseFit(TextKind kind, int max_pixel_size, Fits fits) {
  for (const FitStep& step : FitSteps(kind, max_pixel_size)) {
    const int size = LargestFittingSize(step.smallest, step.largest, [&](int pixel_size) {
      return fits(pixel_size, step.breaking);
    });
    if (size >= step.smallest) return {size, step.breaking, true};
  }
  return {look::kLastResortPixelSize, Breaking::kAnywhere, false};
}

// Tabs as the blanks they stand for, every eight columns.
template <typename Char>
std::basic_string<Char> ExpandTabs(std::basic_string_view<Char> text) {
  constexpr std::size_t kTabColumns = 8;
  std::basic_string<Char> expanded;
  expanded.reserve(text.size());
  std::size_t column = 0;
  for (const Char c : text) {
    if (c == Char('\t')) {
      const std::size_t blanks = kTabColumns - column % kTabColumns;
      expanded.append(blanks, Char(' '));
      column += blanks;
    } else {
      expanded += c;
      column = c == Char('\n') ? 0 : column + 1;
    }
  }
  return expanded;
}

namespace rows_detail {

template <typename Char>
bool IsBlank(Char c) {
  return c == Char(' ');
}

template <typename Char>
bool IsLowSurrogate(Char c) {
  return (static_cast<unsigned>(c) & 0xFC00u) == 0xDC00u;
}

}  // namespace rows_detail

// Sets one line, text[begin, end), in rows of room.width, appending them to set. advance(n)
// is the width of the line's first n units; it is asked for ever longer stretches only as far
// as the setting gets, so a line too wide is known as such without measuring all of it.
template <typename Char, typename Advance>
void SetLine(std::basic_string_view<Char> text, std::size_t begin, std::size_t end,
             const RowRoom& room, Advance&& advance, SetRows& set) {
  using rows_detail::IsBlank;
  const std::size_t length = end - begin;
  const auto span = [&](std::size_t from, std::size_t to) { return advance(to) - advance(from); };
  const auto blank = [&](std::size_t i) { return IsBlank(text[begin + i]); };
  // Blanks at the end of a row take no room: the row is centred on what it shows.
  const auto shown_end = [&](std::size_t from, std::size_t to) {
    while (to > from && blank(to - 1)) --to;
    return to;
  };
  const auto add = [&](std::size_t from, std::size_t to, bool marked) {
    const double width = span(from, to) + (marked ? room.mark_width : 0);
    set.rows.push_back({begin + from, begin + to, width, marked});
    set.width = std::max(set.width, width);
  };
  const bool marking = room.mark_width > 0;

  if (length == 0) {
    add(0, 0, false);
    return;
  }
  std::size_t start = 0;
  while (start < length) {
    if (set.rows.size() >= room.max_rows) {
      set.complete = false;
      return;
    }
    std::size_t stop = start;
    while (stop < length && span(start, stop + 1) <= room.width) ++stop;
    std::size_t rest = stop;
    while (rest < length && blank(rest)) ++rest;
    if (rest == length) {
      // The rest of the line is in, but for blanks that show nothing.
      add(start, shown_end(start, stop), false);
      return;
    }
    if (room.breaking == Breaking::kNone) {
      set.complete = false;
      return;
    }
    const double mark = marking ? room.mark_width : 0;
    // The last blank that leaves room for the mark before it.
    std::size_t cut = start;
    std::size_t next = start;
    for (std::size_t at = stop; at > start; --at) {
      if (!blank(at)) continue;
      const std::size_t shown = shown_end(start, at);
      if (shown > start && span(start, shown) + mark <= room.width) {
        cut = shown;
        next = at;
        break;
      }
    }
    if (cut == start) {
      if (room.breaking == Breaking::kAtBlanks) {
        set.complete = false;
        return;
      }
      // Inside the word, as far as the mark allows, but never nothing and never between the
      // two halves of a surrogate pair.
      cut = std::max(stop, start + 1);
      while (cut > start + 1 && span(start, cut) + mark > room.width) --cut;
      if (cut < length && rows_detail::IsLowSurrogate(text[begin + cut])) {
        cut = cut > start + 1 ? cut - 1 : cut + 1;
      }
      next = cut;
    }
    add(start, cut, marking);
    // The blanks where a line breaks belong to neither row.
    start = next;
    while (start < length && blank(start)) ++start;
  }
}

// Sets a text, lines apart at '\n', in rows of room. advance_of(begin, end) gives the advance
// of the line text[begin, end), as SetLine asks for it.
template <typename Char, typename AdvanceOf>
SetRows SetText(std::basic_string_view<Char> text, const RowRoom& room, AdvanceOf&& advance_of) {
  SetRows set;
  std::size_t begin = 0;
  while (set.complete) {
    const std::size_t newline = text.find(Char('\n'), begin);
    const std::size_t end = newline == std::basic_string_view<Char>::npos ? text.size() : newline;
    if (set.rows.size() >= room.max_rows) {
      set.complete = false;
      break;
    }
    SetLine(text, begin, end, room, advance_of(begin, end), set);
    if (end == text.size()) break;
    begin = end + 1;
  }
  return set;
}

// Not even the last resort holds the whole text, as with a puzzle of a megabyte: the rows that
// room.max_rows allows, broken anywhere, the last one cut short enough to end in the mark
// (mark_width wide), so the text reads as cut whatever its shape, not as ending where it does.
template <typename Char, typename AdvanceOf>
SetRows SetCutText(std::basic_string_view<Char> text, RowRoom room, double mark_width,
                   AdvanceOf&& advance_of) {
  room.breaking = Breaking::kAnywhere;
  room.max_rows = std::max<std::size_t>(1, room.max_rows);
  SetRows set = SetText(text, room, advance_of);
  if (set.complete || set.rows.empty()) return set;
  TextRow& last = set.rows.back();
  if (!last.marked) {
    const std::size_t newline = last.begin == 0 ? std::basic_string_view<Char>::npos
                                                : text.rfind(Char('\n'), last.begin - 1);
    const std::size_t line_begin = newline == std::basic_string_view<Char>::npos ? 0 : newline + 1;
    const std::size_t found = text.find(Char('\n'), last.begin);
    const std::size_t line_end = found == std::basic_string_view<Char>::npos ? text.size() : found;
    auto advance = advance_of(line_begin, line_end);
    const auto span = [&](std::size_t to) {
      return advance(to - line_begin) - advance(last.begin - line_begin);
    };
    std::size_t end = last.end;
    while (end > last.begin &&
           (rows_detail::IsBlank(text[end - 1]) || span(end) + mark_width > room.width ||
            (end < line_end && rows_detail::IsLowSurrogate(text[end])))) {
      --end;
    }
    last.end = end;
    last.width = span(end) + mark_width;
    last.marked = true;
  }
  set.width = 0;
  for (const TextRow& row : set.rows) set.width = std::max(set.width, row.width);
  return set;
}

}  // namespace player
