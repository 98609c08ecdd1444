#include "rebus/rebus_file.h"

#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace rebus {
namespace {

struct FileBytes {
  RebusFileProblem problem = RebusFileProblem::kNone;
  std::string bytes;
};

FileBytes ReadBytes(const std::filesystem::path& path) {
  FileBytes result;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    result.problem = RebusFileProblem::kMissing;
    return result;
  }
  // Folders, pipes and devices would fail or block on reading.
  if (error || status.type() != std::filesystem::file_type::regular) {
    result.problem = RebusFileProblem::kUnreadable;
    return result;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    result.problem = RebusFileProblem::kUnreadable;
    return result;
  }
  if (size > kMaxRebusFileBytes) {
    result.problem = RebusFileProblem::kTooLarge;
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  result.bytes.assign(static_cast<std::size_t>(size), '\0');
  if (!in || !in.read(result.bytes.data(), static_cast<std::streamsize>(result.bytes.size()))) {
    result.problem = RebusFileProblem::kUnreadable;
    result.bytes.clear();
  }
  return result;
}

}  // namespace

RebusFile ReadRebusFile(const std::filesystem::path& path) {
  RebusFile result;
  const FileBytes file = ReadBytes(path);
  if (file.problem != RebusFileProblem::kNone) {
    result.problem = file.problem;
    return result;
  }
  const std::optional<std::string> text = DecodeText(file.bytes);
  if (!text) {
    result.problem = RebusFileProblem::kBinary;
    return result;
  }
  result.rebus = ParseRebus(*text);
  if (result.rebus.puzzle.empty()) result.problem = RebusFileProblem::kEmpty;
  return result;
}

}  // namespace rebus
