#pragma once

#include <string>

#include "tests/support/temp_dir.h"

namespace bench {

// The tests' temporary folder serves the benchmarks as well.
using TempFolder = testing_support::TempDir;

// An installation's data folder of `entries` files vozzalino_0000.txt, vozzalino_0001.txt...
// each of `content_bytes` bytes (names grow past four digits beyond 10,000 entries).
void MakeDataFolder(const std::string& install_dir, int entries, std::size_t content_bytes);

void WriteWholeFile(const std::string& path, const std::string& text);

// The text of a progress record of `rebuses` rebuses as the player writes it, none of them
// the one a benchmark opens: about half solved, the others with letters left in their boxes.
std::string ProgressRecordText(int rebuses);

// The player as the launcher leaves it: copied into install_dir, the rebus at work_rebus as its
// work file beside it, and a data folder of `entries` rebuses.
void MakePlayerInstallation(const std::string& install_dir, int entries, const std::string& player,
                            const std::string& work_rebus);

// The progress record in folder as its only file, whatever was there before.
void PutRecordBack(const std::string& folder, const std::string& record);

void CopyExecutable(const std::string& from, const std::string& to);

// Entries of a folder but "." and "..": the plainest loop there is, the floor of a recount.
int BareDirectoryCount(const std::string& folder);

}  // namespace bench
