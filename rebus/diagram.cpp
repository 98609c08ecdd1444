/*
 * Converts a rebus's word shape between bracketed lengths, box patterns and the solution's text.
 * SplitDiagram hands the puzzle's last line to ParseDiagramLine, which expands each word through
 * ParseWord and rejects the whole line if one fails. DeriveDiagram builds the same patterns from a
 * solution, and FormatDiagram writes patterns back as lengths.
 */
#include "rebus/diagram.h"

#include <algorithm>
#include <cstddef>

#include "rebus/letters.h"
#include "rebus/utf8.h"

namespace rebus {
namespace {

constexpr std::string_view kBlanks = " \t\r\f\v";

std::string_view Trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(kBlanks);
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(kBlanks) - begin + 1);
}

bool IsApostrophe(char32_t c) { return c == U'\'' || c == U'\u2019' || c == U'`'; }

bool IsHyphen(char32_t c) { return c == U'-' || c == U'\u2010' || c == U'\u2011'; }

bool IsWordBreak(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u00A0';
}

// Turns "1'5" into "#'#####"; empty when the word is not numbers joined by marks.
std::string ParseWord(std::string_view word) {
  std::string pattern;
  int length = 0;
  bool in_number = false;
  for (const char c : word) {
    if (c >= '0' && c <= '9') {
      length = length * 10 + (c - '0');
      // No rebus has a word this long; the bound keeps a stray number from making millions
      // of boxes.
      if (length > 99) return {};
      in_number = true;
    } else if ((c == '\'' || c == '-') && in_number && length > 0) {
      pattern.append(static_cast<std::size_t>(length), kBoxMark);
      pattern += c;
      length = 0;
      // A mark must follow a number above zero and be followed by another: 1''5, 1' and 0'5 are
      // all refused.
      in_number = false;
    } else {
      return {};
    }
  }
  if (!in_number || length == 0) return {};
  pattern.append(static_cast<std::size_t>(length), kBoxMark);
  return pattern;
}

}  // namespace

std::optional<Diagram> ParseDiagramLine(std::string_view line) {
  line = Trimmed(line);
  if (line.size() < 3 || line.front() != '(' || line.back() != ')') return std::nullopt;
  line = line.substr(1, line.size() - 2);
  Diagram diagram;
  while (true) {
    const std::size_t begin = line.find_first_not_of(" \t,");
    if (begin == std::string_view::npos) break;
    line.remove_prefix(begin);
    // After the last word find_first_of gives npos, which min turns into the rest of the line.
    const std::size_t end = std::min(line.find_first_of(" \t,"), line.size());
    std::string word = ParseWord(line.substr(0, end));
    if (word.empty()) return std::nullopt;
    diagram.push_back(std::move(word));
    line.remove_prefix(end);
  }
  if (diagram.empty() || CountBoxes(diagram) > kMaxBoxes) return std::nullopt;
  return diagram;
}

Diagram DeriveDiagram(std::string_view solution) {
  Diagram diagram;
  std::string word;
  // Marks left at the end of a word are dropped, so PO' gives "##"; a word without letters adds
  // nothing.
  const auto end_word = [&] {
    while (!word.empty() && word.back() != kBoxMark) word.pop_back();
    if (!word.empty()) diagram.push_back(std::move(word));
    word.clear();
  };
  for (const char32_t c : ToCodePoints(solution)) {
    if (IsLetter(c)) {
      word += kBoxMark;
    } else if (IsWordBreak(c)) {
      // A run of breaks is harmless, since end_word ignores an empty word.
      end_word();
    } else if (!word.empty() && word.back() == kBoxMark && (IsApostrophe(c) || IsHyphen(c))) {
      // Marks are taken only right after a box, so no pattern opens with one or doubles it. Other
      // characters vanish without splitting the word: A1B is one word of two boxes.
      word += IsApostrophe(c) ? '\'' : '-';
    }
  }
  end_word();
  return diagram;
}

std::string FormatDiagram(const Diagram& diagram) {
  std::string text = "(";
  for (std::size_t w = 0; w < diagram.size(); ++w) {
    if (w > 0) text += ' ';
    int run = 0;
    for (const char c : diagram[w]) {
      if (c == kBoxMark) {
        ++run;
      } else {
        text += std::to_string(run) + c;
        run = 0;
      }
    }
    // The last run has no mark after it to write it out: "#'#####" gives 1' in the loop and 5
    // here.
    text += std::to_string(run);
  }
  return text + ")";
}

int CountBoxes(const Diagram& diagram) {
  int boxes = 0;
  for (const std::string& word : diagram) {
    boxes += static_cast<int>(std::count(word.begin(), word.end(), kBoxMark));
  }
  return boxes;
}

PuzzleDiagram SplitDiagram(std::string_view puzzle) {
  // Only the text after the last newline is tried, so a puzzle ending in a newline has no diagram
  // and comes back whole.
  std::size_t line_start = puzzle.rfind('\n');
  line_start = line_start == std::string_view::npos ? 0 : line_start + 1;
  std::optional<Diagram> diagram = ParseDiagramLine(puzzle.substr(line_start));
  if (!diagram) return {std::string(puzzle), std::nullopt};
  std::string_view rest = puzzle.substr(0, line_start);
  // Here rest always ends in a newline, dropped before its last line is tested. "AB\n\n(2)" starts
  // as "AB\n\n", loses the blank line, then stops at "AB".
  while (!rest.empty()) {
    rest.remove_suffix(1);
    std::size_t last_line = rest.rfind('\n');
    last_line = last_line == std::string_view::npos ? 0 : last_line + 1;
    if (!Trimmed(rest.substr(last_line)).empty()) break;
    rest = rest.substr(0, last_line);
  }
  return {std::string(rest), std::move(diagram)};
}

}  // namespace rebus
