/*
 * Turns the state of a rebus folder into a list of lines for the user, empty when nothing is found
 * wrong. Folder-wide troubles come first, then the files by number. Each file passes through ever
 * finer tests: can it be read, has it a solution, does its diagram agree, and does the puzzle read
 * as that solution alone. The first test that fails adds its line and ends the work on that file,
 * as the later ones rely on what it checked.
 */
#include "generator/genera/folder_check.h"

#include "generator/genera/rebus_folder.h"
#include "rebus/diagram.h"
#include "rebus/reader.h"

namespace genera {
namespace {

// Lengths 4 and 2 give "(4 2)", the form shown beside a diagram that does not match.
std::string DiagramOf(const std::vector<int>& lengths) {
  std::string text = "(";
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    if (i) text += ' ';
    text += std::to_string(lengths[i]);
  }
  return text + ")";
}

// Word lengths of a diagram, each part of a word joined by an apostrophe or hyphen on its own.
std::vector<int> LengthsOf(const rebus::Diagram& diagram) {
  std::vector<int> lengths;
  for (const auto& word : diagram) {
    // The count starts anew for each word, so boxes of neighbouring words do not run together. One
    // box, an apostrophe and four boxes give 1 and 4.
    int run = 0;
    for (char c : word) {
      if (c == rebus::kBoxMark) {
        ++run;
      } else if (run > 0) {
        lengths.push_back(run);
        run = 0;
      }
    }
    // A run that reaches the end of the word has no mark after it to close it.
    if (run > 0) lengths.push_back(run);
  }
  return lengths;
}

// Expects a solution with letters in it and adds at most one line to the report.
void CheckReadings(const std::string& name, const FolderRebus& file,
                   const generator::Dictionary& dictionary, std::vector<std::string>& report) {
  // A puzzle outside the conventions is left without a line, since the readings below rest on
  // them.
  if (!rebus::FollowsConventions(file.puzzle)) return;
  const std::vector<int> lengths = rebus::WordLengths(file.solution);
  const std::string letters = rebus::FoldLetters(file.solution);
  if (lengths.empty()) return;
  std::vector<std::string> words;
  // Cuts the folded letters by the lengths: 3 and 6 take letters 0 to 2 and 3 to 8. The lengths
  // must add up to no more than the letters there are.
  for (std::size_t at = 0; int length : lengths) {
    words.push_back(letters.substr(at, static_cast<std::size_t>(length)));
    at += static_cast<std::size_t>(length);
  }
  // The solution's own words count as words, names included, whatever the dictionary says.
  auto readings = rebus::ReadPuzzle(
      file.puzzle, lengths,
      [&](std::string_view word, std::size_t index) {
        // The solution's word is accepted at its own place; anywhere else it has to be in the
        // dictionary.
        return word == words[index] || dictionary.Has(word);
      },
      3);
  // Must come before the next test: when the search stopped early, finding nothing does not prove
  // that there is nothing.
  if (readings.fitting.empty() && !readings.complete) {
    report.push_back(name + ": è troppo intricato per leggerlo fino in fondo");
    return;
  }
  if (readings.fitting.empty()) {
    report.push_back(name + ": nessuna lettura secondo le regole dà parole di senso compiuto");
    return;
  }
  // Two readings are enough to settle this, even when the search was not complete; the dots then
  // say that the list may go on.
  if (readings.fitting.size() > 1) {
    std::string list;
    for (const auto& reading : readings.fitting) {
      if (!list.empty()) list += "; ";
      list += rebus::SplitLetters(reading.letters, lengths);
    }
    report.push_back(name + ": si legge in più di un modo: " + list +
                     (readings.complete ? "" : "; ..."));
    return;
  }
  const auto& only = readings.fitting[0];
  // Compared as folded letters, so the case and accents of the written solution do not matter.
  if (only.letters != letters) {
    report.push_back(name + ": si legge " + rebus::SplitLetters(only.letters, lengths) +
                     ", non come la soluzione");
  } else if (only.derivations > 1) {
    // The letters are right and unique, but the drawing leads to them by more than one path.
    report.push_back(name + ": la soluzione si legge in più di un modo");
  }
}

void CheckFile(const std::filesystem::path& folder, int number,
               const generator::Dictionary& dictionary, std::vector<std::string>& report) {
  const std::string name = rebus::RebusFileName(number);
  const FolderRebus file = ReadFolderRebus(folder / name);
  // Without a default, a compiler can warn when a new kind of problem has no message here.
  switch (file.problem) {
    case rebus::RebusFileProblem::kNone:
      break;
    case rebus::RebusFileProblem::kMissing:  // a link to nothing
    case rebus::RebusFileProblem::kUnreadable:
      report.push_back(name + ": non si può leggere");
      return;
    case rebus::RebusFileProblem::kBinary:
      report.push_back(name + ": non è un file di testo");
      return;
    case rebus::RebusFileProblem::kTooLarge:
      report.push_back(name + ": è troppo grande per essere un rebus (oltre 1 MiB)");
      return;
    case rebus::RebusFileProblem::kEmpty:
      report.push_back(name + ": è vuoto");
      return;
  }
  // A solution that folds to no letters counts as missing, which also keeps an empty one away from
  // CheckReadings.
  if (!file.has_solution || rebus::FoldLetters(file.solution).empty()) {
    report.push_back(name + ": manca la soluzione (una riga \"---\" e la soluzione sotto)");
    return;
  }
  if (!file.diagram_line.empty()) {
    auto diagram = rebus::ParseDiagramLine(file.diagram_line);
    const std::vector<int> solution_lengths = rebus::WordLengths(file.solution);
    // A line that does not parse and one with other lengths get the same message; the lengths must
    // agree in order as well as in value.
    if (!diagram || LengthsOf(*diagram) != solution_lengths) {
      report.push_back(name + ": lo schema " + file.diagram_line +
                       " non corrisponde alla soluzione " + DiagramOf(solution_lengths));
      return;
    }
  }
  CheckReadings(name, file, dictionary, report);
}

}  // namespace

// The progress function must be callable, as it is called without a test. It hears of numbered
// files, not of gaps or strays, and its last call has done equal to total.
std::vector<std::string> CheckFolder(
    const std::filesystem::path& folder, const generator::Dictionary& dictionary,
    const std::function<void(std::size_t, std::size_t)>& progress) {
  std::vector<std::string> report;
  const FolderScan scan = ScanFolder(folder);
  // Stops here because an unopened folder gives an empty scan, which would otherwise pass for a
  // folder without faults.
  if (!scan.exists) {
    report.push_back(folder.string() + ": la cartella non c'è o non si può aprire");
    return report;
  }
  for (int gap : scan.gaps)
    report.push_back(rebus::RebusFileName(gap) + ": manca (la numerazione ha un buco)");
  for (const auto& stray : scan.strays)
    report.push_back(stray + ": non è un file di rebus, ma il programma lo conta come tale");
  for (std::size_t i = 0; i < scan.numbers.size(); ++i) {
    CheckFile(folder, scan.numbers[i], dictionary, report);
    progress(i + 1, scan.numbers.size());
  }
  return report;
}

}  // namespace genera
