#include "player/work_file.h"

#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace player {

FileBytes ReadRebusBytes(const std::filesystem::path& path) {
  FileBytes result;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    result.problem = WorkFileProblem::kMissing;
    return result;
  }
  // Folders, pipes and devices would fail or block on reading.
  if (error || status.type() != std::filesystem::file_type::regular) {
    result.problem = WorkFileProblem::kUnreadable;
    return result;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    result.problem = WorkFileProblem::kUnreadable;
    return result;
  }
  if (size > kMaxWorkFileBytes) {
    result.problem = WorkFileProblem::kTooLarge;
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  result.bytes.assign(static_cast<std::size_t>(size), '\0');
  if (!in || !in.read(result.bytes.data(), static_cast<std::streamsize>(result.bytes.size()))) {
    result.problem = WorkFileProblem::kUnreadable;
    result.bytes.clear();
  }
  return result;
}

WorkFile LoadWorkFile(const std::filesystem::path& path) {
  WorkFile result;
  FileBytes file = ReadRebusBytes(path);
  if (file.problem != WorkFileProblem::kNone) {
    result.problem = file.problem;
    return result;
  }
  const std::string& bytes = file.bytes;
  const std::optional<std::string> text = DecodeText(bytes);
  if (!text) {
    result.problem = WorkFileProblem::kUnreadable;
    return result;
  }
  result.rebus = ParseRebus(*text);
  if (result.rebus.puzzle.empty()) result.problem = WorkFileProblem::kEmpty;
  return result;
}

std::string ProblemMessage(WorkFileProblem problem) {
  switch (problem) {
    case WorkFileProblem::kNone:
      return {};
    case WorkFileProblem::kMissing:
      return "Nessun rebus da mostrare: il file vozzalino.txt manca.";
    case WorkFileProblem::kEmpty:
      return "Nessun rebus da mostrare: il file vozzalino.txt è vuoto.";
    case WorkFileProblem::kUnreadable:
      return "Nessun rebus da mostrare: il file vozzalino.txt non si può leggere.";
    case WorkFileProblem::kTooLarge:
      return "Nessun rebus da mostrare: il file vozzalino.txt è troppo grande per essere un "
             "rebus.";
  }
  return {};
}

}  // namespace player
