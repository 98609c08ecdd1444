/*
 * Extends a numbered folder with new rebuses. It scans the folder and refuses one it cannot safely
 * number on from, gathers the solutions and lines already there, has the whole batch made and
 * sorted in memory, and then writes it. Refusals travel as exceptions whose text is meant for the
 * user. All but the last kind come before the first write.
 */
#include "generator/genera/add_rebuses.h"

#include "generator/editor_rules.h"
#include "generator/genera/rebus_folder.h"
#include "generator/grade_order.h"
#include "generator/make_rebuses.h"
#include "platform/new_file.h"
#include "rebus/reader.h"

namespace genera {

std::vector<std::string> AddRebuses(const std::filesystem::path& folder, std::size_t count,
                                    std::uint64_t seed, const generator::WordLists& lists,
                                    const generator::Dictionary& dictionary) {
  const FolderScan scan = ScanFolder(folder);
  if (!scan.exists)
    throw Refusal("La cartella " + folder.string() + " non c'è o non si può aprire.");
  if (!scan.gaps.empty())
    throw Refusal("La numerazione della cartella ha un buco: manca " +
                  rebus::RebusFileName(scan.gaps.front()) +
                  ". Il programma non troverebbe i rebus oltre il buco; non ho scritto nulla.");
  if (!scan.strays.empty())
    throw Refusal("La cartella contiene \"" + scan.strays.front() +
                  "\", che non è un file di rebus: il programma lo conterebbe come un rebus. "
                  "Toglilo dalla cartella; non ho scritto nulla.");
  // With a last number of 9990 there are 9 places left, so a count of 10 is refused. The cast
  // relies on last() not passing the limit, since a negative difference would turn into a huge
  // one.
  if (count > static_cast<std::size_t>(rebus::kLastRebusNumber - scan.last()))
    throw Refusal("I numeri arriverebbero oltre " + std::to_string(rebus::kLastRebusNumber) +
                  ": c'è posto per " + std::to_string(rebus::kLastRebusNumber - scan.last()) +
                  " rebus; non ho scritto nulla.");

  // Solutions already in the folder are not made again, nor any line of their puzzles.
  generator::WordSet used, used_lines;
  for (int number : scan.numbers) {
    FolderRebus file = ReadFolderRebus(folder / rebus::RebusFileName(number));
    // A file that cannot be read keeps its number but has nothing to compare with.
    if (file.problem != rebus::RebusFileProblem::kNone) continue;
    // Taken before the solution is looked at, so the lines of a rebus without one are barred too.
    for (auto& line : generator::PuzzleLines(file.puzzle)) used_lines.insert(std::move(line));
    if (!file.has_solution) continue;
    // The lengths come from the solution as written, because its folded letters run on without
    // word bounds.
    const std::vector<int> lengths = rebus::WordLengths(file.solution);
    used.insert(rebus::SplitLetters(rebus::FoldLetters(file.solution), lengths));
  }
  auto made = generator::MakeRebuses(count, seed, lists, dictionary, used, nullptr, used_lines);
  // Checked before the write loop, so a batch that falls short leaves the folder as it was.
  if (made.size() < count)
    throw Refusal("Con queste parole si possono fare solo " + std::to_string(made.size()) +
                  " rebus nuovi; non ho scritto nulla.");
  // The numbers climb from the easy ones to the hard ones, so that a player picks by number.
  generator::OrderByGrade(made);

  std::vector<std::string> written;
  // Raised before use: after 12 the first file is 13, and an empty folder starts at 1.
  int number = scan.last();
  for (const auto& rebus : made) {
    const std::string name = rebus::RebusFileName(++number);
    // A file may have appeared since the scan. The ones written before the clash stay in place,
    // and the message counts them.
    if (!platform::CreateNewFile((folder / name).string(), generator::RebusFileText(rebus)))
      throw Refusal("Il file " + name + " c'è già: non lo sovrascrivo. Scritti " +
                    std::to_string(written.size()) + " rebus prima di lui.");
    written.push_back(name);
  }
  return written;
}

}  // namespace genera
