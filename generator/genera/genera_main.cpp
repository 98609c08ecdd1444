// vozzalini-genera: adds new rebuses to a folder, or checks one, for people who keep their own.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "generator/genera/add_rebuses.h"
#include "generator/genera/folder_check.h"
#include "generator/genera/folder_list.h"
#include "generator/genera/rebus_folder.h"
#include "generator/word_data.h"
#include "platform/failure.h"
#include "platform/own_path.h"

namespace {

constexpr char kUsage[] =
    "Uso: vozzalini-genera --quanti N [--seme S] CARTELLA\n"
    "     vozzalini-genera --controlla CARTELLA\n"
    "     vozzalini-genera --elenca CARTELLA\n"
    "\n"
    "Fa rebus nuovi per Vozzalini, ciascuno con una sola lettura, o controlla una cartella di "
    "rebus.\n"
    "\n"
    "  --quanti N     aggiunge N rebus dopo l'ultimo numero della cartella, senza mai\n"
    "                 sovrascrivere un file: prima i facili, poi i medi, poi i difficili\n"
    "  --seme S       rifà gli stessi rebus di un'altra volta (S è un numero)\n"
    "  --controlla    dice, una riga ciascuno, cosa non va nella cartella: buchi nella\n"
    "                 numerazione, file estranei, file illeggibili o senza soluzione, schemi\n"
    "                 sbagliati, rebus senza lettura o con più di una\n"
    "  --elenca       una riga per rebus: numero, difficoltà (FACILE, MEDIO, DIFFICILE),\n"
    "                 rebus (le righe separate da \" / \") e come si legge; \"-\" al posto\n"
    "                 della difficoltà per un rebus che le regole non leggono come la sua\n"
    "                 soluzione\n"
    "  --aiuto, --help  mostra questo aiuto\n";

// Exit codes: 0 is success, 1 a folder with faults or a request refused, 2 a wrong command line or
// missing data such as the dictionary.
constexpr int kProblemsFound = 1;
constexpr int kUsageError = 2;

// Returns the exit code, so that callers can report and leave in one statement.
int UsageError(const std::string& why) {
  std::cerr << "vozzalini-genera: " << why << "\n\n" << kUsage;
  return kUsageError;
}

std::optional<unsigned long long> Number(const std::string& text) {
  // Nineteen digits at most, because the largest such number still fits in 64 bits while one of
  // twenty may not; stoull therefore has nothing to throw. Signs and blanks are refused too, which
  // stoull alone would accept.
  if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoull(text);
}

// The word lists lie in parole beside the program (the Windows archive), or in
// share/vozzalini/parole beside its folder (an installation under a prefix, or the build).
std::filesystem::path WordListFolder() {
  const auto folder = std::filesystem::path(platform::OwnExecutablePath()).parent_path();
  // With an error code, a path that cannot be examined counts as no folder instead of throwing.
  std::error_code error;
  if (std::filesystem::is_directory(folder / "parole", error)) return folder / "parole";
  // For a program in /usr/bin this is /usr/share/vozzalini/parole. It is returned without a test,
  // so a missing folder comes to light when something is loaded from it.
  return folder.parent_path() / "share" / "vozzalini" / "parole";
}

// The dictionary that ships among the word lists where the system has none (Windows), or else
// the system's.
std::string DictionaryPath() {
  const auto shipped = WordListFolder() / "dizionario.txt";
  std::error_code error;
  // The shipped file wins over the system's wherever both are present.
  if (std::filesystem::is_regular_file(shipped, error)) return shipped.string();
  return generator::kSystemDictionary;
}

std::optional<generator::Dictionary> LoadDictionaryOrSay() {
  const std::string path = DictionaryPath();
  std::error_code error;
  // Tested before loading, so that the message can name both places where a dictionary may be put.
  if (!std::filesystem::is_regular_file(path, error)) {
    std::cerr << "vozzalini-genera: manca il dizionario " << path
              << " (pacchetto witalian), o dizionario.txt in " << WordListFolder().string()
              << ".\n";
    return std::nullopt;
  }
  return generator::LoadDictionary(path);
}

// A folder that cannot be opened comes back as a line of the report, so it also ends with code 1.
int Check(const std::string& folder) {
  auto dictionary = LoadDictionaryOrSay();
  if (!dictionary) return kUsageError;
  const auto start = std::chrono::steady_clock::now();
  bool progress_shown = false;
  auto progress = [&](std::size_t done, std::size_t total) {
    // Silent for the first second, so a quick check shows no counter at all.
    if (std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) return;
    // Goes to standard error, which leaves the report on standard output clean for a pipe or a
    // file. The '\r' writes each count over the one before.
    std::cerr << "\rControllati " << done << " di " << total << "..." << std::flush;
    progress_shown = true;
  };
  auto report = genera::CheckFolder(folder, *dictionary, progress);
  // Wipes the counter's line before the report; skipped when no counter was shown, so no stray
  // control codes are sent.
  if (progress_shown) std::cerr << "\r\033[K" << std::flush;
  for (const auto& line : report) std::cout << line << "\n";
  return report.empty() ? 0 : kProblemsFound;
}

int List(const std::string& folder) {
  // ListFolder gives no lines both for an empty folder and for one it cannot open, so the two are
  // told apart here.
  if (!genera::ScanFolder(folder).exists) {
    std::cerr << "vozzalini-genera: la cartella " << folder << " non c'è o non si può aprire.\n";
    return kProblemsFound;
  }
  for (const auto& line : genera::ListFolder(folder)) std::cout << line << "\n";
  return 0;
}

int Add(const std::string& folder, std::size_t count, std::uint64_t seed) {
  const auto lists_folder = WordListFolder();
  // Loaded before the folder is looked at; a platform::Failure from here is not caught below but
  // goes up to main, which ends with code 2.
  const generator::WordLists lists = generator::LoadWordLists(lists_folder.string());
  auto dictionary = LoadDictionaryOrSay();
  if (!dictionary) return kUsageError;
  try {
    auto written = genera::AddRebuses(folder, count, seed, lists, *dictionary);
    // A count of 0 succeeds with no names, and front() and back() may not be called on an empty
    // list.
    if (written.empty()) {
      std::cout << "Nessun rebus da aggiungere.\n";
    } else {
      // The seed is shown even when it was drawn at random, so that the user can give it back with
      // --seme.
      std::cout << "Aggiunti " << written.size() << " rebus: da " << written.front() << " a "
                << written.back() << " (seme " << seed << ").\n";
    }
    return 0;
  } catch (const genera::Refusal& refusal) {
    std::cerr << "vozzalini-genera: " << refusal.what() << "\n";
    return kProblemsFound;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::optional<std::size_t> count;
  std::optional<std::uint64_t> seed;
  bool check = false, list = false;
  std::vector<std::string> folders;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes effect as soon as it is reached: options after it are not looked at, while a wrong one
    // before it has already ended the run.
    if (arg == "--aiuto" || arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--controlla") {
      check = true;
    } else if (arg == "--elenca") {
      list = true;
    } else if (arg == "--quanti" || arg == "--seme") {
      // Must come before the ++i below, which would otherwise step past the last argument.
      if (i + 1 == args.size()) return UsageError(arg + " vuole un numero.");
      // Takes the next argument whatever it is, so "--quanti --elenca" fails as a bad number and
      // is not read as two options. Given twice, an option keeps its last value.
      auto value = Number(args[++i]);
      if (!value) return UsageError(arg + " vuole un numero, non \"" + args[i] + "\".");
      if (arg == "--quanti") {
        // Zero is allowed. The limit is checked on the 64-bit value, before it is narrowed to
        // size_t.
        if (*value > rebus::kLastRebusNumber)
          return UsageError("--quanti va da 0 a " + std::to_string(rebus::kLastRebusNumber) + ".");
        count = static_cast<std::size_t>(*value);
      } else {
        seed = *value;
      }
    } else if (arg.starts_with("-") && arg != "-") {
      return UsageError("opzione sconosciuta: " + arg);
    } else {
      // A lone "-" lands here as a folder name. A folder whose name begins with a dash has to be
      // given as a path, such as "./-nome".
      folders.push_back(arg);
    }
  }
  if (folders.size() != 1) return UsageError("serve una cartella, una sola.");
  // The flags count as 0 or 1, so the sum is the number of commands chosen: --seme alone gives 0
  // and --quanti with --elenca gives 2, both refused. This is also what makes *count valid below,
  // once the other two commands are ruled out.
  if (check + list + count.has_value() != 1)
    return UsageError("scegli --quanti N, --controlla oppure --elenca.");
  try {
    if (check) return Check(folders[0]);
    if (list) return List(folders[0]);
    // Drawn only for adding and when none was given; the remainder keeps it to six digits at most.
    if (!seed) seed = std::random_device{}() % 1000000;
    return Add(folders[0], *count, *seed);
  } catch (const platform::Failure& failure) {
    // Data the command needs is missing or cannot be read: as wrong a start as a bad option.
    std::cerr << "vozzalini-genera: " << failure.what() << "\n";
    return kUsageError;
  } catch (const std::exception& failure) {
    std::cerr << "vozzalini-genera: " << failure.what() << "\n";
    return kProblemsFound;
  }
}
