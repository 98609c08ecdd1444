/*
 * Reads the data folder's rebuses into rows a little at a time, and compares them with the
 * progress record to tell how far each has got. Reading goes by file number and stops at the first
 * one missing, so a caller repeats the step until it returns false. States and counts are worked
 * out from the record at each call and not stored in the rows, so they follow a record that
 * changes.
 */
#include "player/rebus_list.h"

#include <utility>

#include "platform/whole_file.h"
#include "player/rebus_screen.h"
#include "player/work_file.h"
#include "rebus/installation_names.h"
#include "store/installation.h"

namespace player {
namespace {

// The file of that number, or nothing past the folder's last one.
std::optional<ListedRebus> ReadListed(const std::string& install_dir, int number) {
  const std::optional<std::string> path = store::RebusFilePathFromNumber(install_dir, number);
  if (number > rebus::kLastRebusNumber || !path || !platform::SizeOfFile(*path)) {
    return std::nullopt;
  }
  ListedRebus listed;
  listed.number = number;
  const rebus::RebusFile file = ReadWorkFile(*path);
  // A file that cannot be read still gets a row. Returning nothing here would end the list at that
  // file.
  if (file.problem != rebus::RebusFileProblem::kNone) {
    listed.kind = ListedRebus::Kind::kUnreadable;
    return listed;
  }
  // Graded as the window grades it, so that the list and the rebus never disagree.
  const RebusScreen screen = ScreenFor(file);
  if (!screen.game) {
    listed.kind = ListedRebus::Kind::kNoRebus;
    return listed;
  }
  listed.grade = screen.grade;
  // The key is made from the puzzle and solution texts, and StateOf() looks the record up by it.
  listed.key = KeyOfRebus(file.rebus.puzzle, file.rebus.solution);
  return listed;
}

}  // namespace

ListedState StateOf(const ListedRebus& rebus, const ProgressStore& record) {
  if (rebus.kind != ListedRebus::Kind::kRebus) return ListedState::kNew;
  const std::optional<RebusProgress> kept = record.Find(rebus.key);
  if (!kept) return ListedState::kNew;
  switch (OutcomeOf(*kept)) {
    case Outcome::kSolved:
      return ListedState::kSolved;
    case Outcome::kShown:
      return ListedState::kShown;
    case Outcome::kUnfinished:
      break;
  }
  return ListedState::kBegun;
}

RebusList::RebusList(std::string install_dir) : install_dir_(std::move(install_dir)) {
  // With no folder there is nothing to read, and the first step returns false.
  done_ = install_dir_.empty();
}

bool RebusList::Step(Clock::duration budget) {
  const Clock::time_point start = Clock::now();
  // The folder's files are numbered from 0001 without a gap: the first missing ends them.
  while (!done_) {
    // The next number follows from the rows held, 1 when there are none, so each file read must
    // add exactly one row.
    std::optional<ListedRebus> next = ReadListed(install_dir_, static_cast<int>(rows_.size()) + 1);
    if (!next) {
      done_ = true;
      break;
    }
    rows_.push_back(std::move(*next));
    // Tested after a file is read, so even a zero budget moves on by one. With 10 ms and files of
    // 4 ms, a step reads three and ends at about 12.
    if (Clock::now() - start >= budget) break;
  }
  // Still true just after the last file: only the next step finds that no other follows.
  return !done_;
}

std::vector<GradeCount> CountByGrade(const std::vector<ListedRebus>& rows,
                                     const ProgressStore& record) {
  std::vector<GradeCount> counts;
  for (const rebus::Grade grade :
       {rebus::Grade::kFacile, rebus::Grade::kMedio, rebus::Grade::kDifficile}) {
    counts.push_back({grade, 0, 0});
  }
  for (const ListedRebus& rebus : rows) {
    // Rows that are unreadable or hold no game have no grade and are left out of both counts.
    if (!rebus.grade) continue;
    // The grade's own value is the index, so the list above must keep the enum's order.
    GradeCount& count = counts[static_cast<std::size_t>(*rebus.grade)];
    ++count.all;
    // A rebus whose solution was shown counts in the total but not as solved.
    if (StateOf(rebus, record) == ListedState::kSolved) ++count.solved;
  }
  return counts;
}

}  // namespace player
