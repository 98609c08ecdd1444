#include <span>
#include <string>
#include <string_view>

#include "player/progress_file.h"
#include "player/progress_lines.h"

// The record file made again from its last text, only the changed rebuses' lines written anew.
namespace player {
using namespace progress_lines;

namespace {

void AppendRebus(std::string& text, RebusKey key, const RebusProgress& rebus) {
  const std::size_t start = text.size();
  text.resize(start + LongestLine(rebus));
  text.resize(static_cast<std::size_t>(PutRebus(text.data() + start, key, rebus) - text.data()));
}

// The start of the first rebus line from begin on whose key is not below key, or end, by
// halving: the lines in between are in key order, as FormatProgress wrote them, and begin
// and end are starts of lines.
std::size_t FirstLineFrom(std::string_view text, std::size_t begin, std::size_t end, RebusKey key) {
  while (begin < end) {
    const std::size_t middle = begin + (end - begin) / 2;
    // The start of the line holding middle; the byte before begin ends a line.
    const std::size_t line = text.rfind('\n', middle - 1) + 1;
    RebusKey there = 0;
    ReadKey(text.data() + line, there);
    if (there < key) {
      begin = text.find('\n', line) + 1;
    } else {
      end = line;
    }
  }
  return begin;
}

}  // namespace

std::string ReformatProgress(std::string_view written, const ProgressRecord& record,
                             std::span<const RebusKey> changed) {
  // The rebus lines lie between the heading and the count at the end.
  const std::size_t lines_begin = written.find('\n') + 1;
  const std::size_t lines_end = written.rfind('\n', written.size() - 2) + 1;
  std::string text;
  text.reserve(written.size() + 64 + changed.size() * 128);
  text.append(written.substr(0, lines_begin));
  std::size_t copied = lines_begin;
  for (const RebusKey key : changed) {
    std::size_t line = FirstLineFrom(written, copied, lines_end, key);
    text.append(written.substr(copied, line - copied));
    RebusKey there = 0;
    if (line < lines_end && ReadKey(written.data() + line, there) && there == key) {
      line = written.find('\n', line) + 1;  // the old line, left out
    }
    const auto found = record.find(key);
    if (found != record.end()) AppendRebus(text, key, found->second);
    copied = line;
  }
  text.append(written.substr(copied, lines_end - copied));
  AppendEnd(text, record.size());
  return text;
}

}  // namespace player
