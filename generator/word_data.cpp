/*
 * Loads the word lists from text files, all through ReadLines, so a missing file and an empty one
 * fail alike. LoadDictionary folds its entries before storing them, so a lookup must pass folded
 * text, and it adds FunctionWords after the file's own words. LoadWordLists cuts the wanted column
 * out of each line and folds the offensive words alone.
 */
#include "generator/word_data.h"

#include "platform/path.h"
#include "platform/whole_file.h"
#include "rebus/spelling.h"

namespace generator {

std::vector<std::string> ReadLines(const std::string& path) {
  const std::string all = platform::ReadFileIfAny(path).value_or(std::string());
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < all.size()) {
    std::size_t end = all.find('\n', begin);
    if (end == std::string::npos) end = all.size();
    std::size_t stop = end;
    // Takes Windows line ends too: "ab\r\n\r\ncd" gives "ab" and "cd", the middle line being empty
    // once its '\r' is gone.
    if (stop > begin && all[stop - 1] == '\r') --stop;
    if (stop > begin) lines.emplace_back(all, begin, stop - begin);
    begin = end + 1;
  }
  if (lines.empty()) throw MissingWordList(path);
  return lines;
}

const std::vector<std::string_view>& FunctionWords() {
  // The views point at string literals, which last as long as the program.
  static const std::vector<std::string_view> words = {
      "a",   "ad",  "agli", "ai",    "al",    "alla",  "alle", "allo", "che",   "chi",   "ci",
      "col", "con", "da",   "dai",   "dal",   "dalla", "dei",  "del",  "della", "delle", "di",
      "e",   "è",   "ed",   "gli",   "i",     "il",    "in",   "la",   "le",    "lo",    "ma",
      "ne",  "né",  "nei",  "nel",   "nella", "o",     "od",   "per",  "più",   "se",    "sé",
      "si",  "su",  "sul",  "sulla", "tra",   "fra",   "un",   "una",  "uno"};
  return words;
}

Dictionary LoadDictionary(const std::string& path) {
  Dictionary dictionary;
  dictionary.words.reserve(140000);
  dictionary.lower_words.reserve(140000);
  for (const std::string& line : ReadLines(path)) {
    std::string folded = rebus::FoldLetters(line);
    if (folded.empty()) continue;
    // Judged on the unfolded line, since folding loses the case. A first byte of 0x80 or more
    // starts a non-ASCII letter and counts as lower case without being decoded.
    const bool lower =
        static_cast<unsigned char>(line[0]) >= 0x80 || (line[0] >= 'a' && line[0] <= 'z');
    // Copied here before the next insert moves the string away.
    if (lower) dictionary.lower_words.insert(folded);
    dictionary.words.insert(std::move(folded));
  }
  for (auto word : FunctionWords()) {
    dictionary.words.insert(rebus::FoldLetters(word));
    dictionary.lower_words.insert(rebus::FoldLetters(word));
  }
  return dictionary;
}

WordLists LoadWordLists(const std::string& folder) {
  const bool ends_apart =
      !folder.empty() && (folder.back() == '/' || folder.back() == platform::kPathSeparator[0]);
  const auto list = [&](const char* name) {
    return ReadLines(ends_apart ? folder + name : folder + platform::kPathSeparator + name);
  };
  WordLists lists;
  for (auto& line : list("common_words.txt")) {
    auto tab = line.find('\t');
    lists.common.push_back(tab == std::string::npos ? line : line.substr(tab + 1));
  }
  lists.phrases = list("phrases.txt");
  for (auto& line : list("answers.txt")) {
    const auto kind_end = line.find('\t');
    if (kind_end == std::string::npos) continue;
    // In "phrase<TAB>a b<TAB>x" the tabs are at 6 and 10, so the answer is the 3 characters from
    // 7. Without a second tab it runs to the line's end.
    const auto answer_end = line.find('\t', kind_end + 1);
    lists.answers.push_back(
        {line.compare(0, kind_end, "phrase") == 0,
         line.substr(kind_end + 1, answer_end == std::string::npos ? std::string::npos
                                                                   : answer_end - kind_end - 1)});
  }
  for (auto& word : list("offensive_words.txt")) lists.offensive.insert(rebus::FoldLetters(word));
  // Notes are dropped after ReadLines has checked for emptiness, so a file holding only notes
  // loads as an empty list.
  for (auto& line : list("vulgar_phrases.txt"))
    if (!line.starts_with('#')) lists.vulgar_phrases.push_back(std::move(line));
  for (auto& line : list("marked_senses.txt"))
    lists.marked.push_back(line.substr(0, line.find('\t')));
  for (auto& line : list("examples.txt"))
    if (!line.starts_with('#')) lists.examples.push_back(std::move(line));
  return lists;
}

}  // namespace generator
