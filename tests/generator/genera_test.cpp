// vozzalini-genera as people run it: the built program on real temporary folders.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "generator/genera/rebus_folder.h"
#include "platform/new_file.h"
#include "rebus/grade.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// Runs the built command through a shell and judges it by its exit status, its printed text and
// the files it leaves behind. Each test builds a folder in a temporary directory, usually from the
// first hand-written rebuses, adds what it needs, then passes the quoted path to the command. Exit
// status 0 means done, 1 a problem with the folder, 2 wrong use or an incomplete installation.
// Tests on refusals also check that the folder's entries are as they were.
struct Outcome {
  int status = -1;
  std::string out;  // standard output and error together
};

Outcome Genera(const std::string& arguments, const std::string& program = VOZZALINI_GENERA) {
  Outcome run;
  // The arguments go to the shell as they stand, so a caller must quote its paths. The redirection
  // merges standard error into the pipe, which lets one string hold results and complaints alike.
  FILE* pipe = popen((std::string("'") + program + "' " + arguments + " 2>&1").c_str(), "r");
  std::array<char, 4096> buffer{};
  // The output is drained to its end before pclose; closing earlier could stop a program that
  // still has text to write. The byte count matters, as the buffer is not terminated.
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
    run.out.append(buffer.data(), n);
  // pclose gives a wait status, not the exit code, and WEXITSTATUS has meaning only after a normal
  // exit. A program killed by a signal is reported as -1, which no test expects.
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Appended piece by piece: "'" + path.string() trips a false -Wrestrict in GCC 12.
std::string Quoted(const fs::path& path) {
  // The quotes keep a path with blanks as one shell word; the path must hold no single quote of
  // its own.
  std::string quoted = "'";
  quoted += path.string();
  quoted += '\'';
  return quoted;
}

// The set sorts the names, so two snapshots compare equal whatever order the directory is listed
// in. Only names are compared, not contents.
std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// A folder holding the first `count` hand-written rebuses.
fs::path SampleFolder(const TempDir& temp, const std::string& name, int count) {
  fs::path folder = fs::path(temp.path()) / name;
  fs::create_directories(folder);
  for (int n = 1; n <= count; ++n)
    fs::copy_file(fs::path(VOZZALINI_SAMPLES) / rebus::RebusFileName(n),
                  folder / rebus::RebusFileName(n));
  return folder;
}

TEST(Genera, AddsRebusesAfterTheLastNumberAndTheSameSeedRepeatsThem) {
  TempDir temp;
  // Two folders with the same contents, because the result depends on what the folder already
  // holds as well as on the seed.
  const fs::path first = SampleFolder(temp, "prima", 3), second = SampleFolder(temp, "seconda", 3);
  const std::string before = ReadFile((first / "vozzalino_0003.txt").string());
  Outcome run = Genera("--quanti 5 --seme 42 " + Quoted(first));
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("vozzalino_0004.txt"), std::string::npos) << run.out;
  EXPECT_EQ(Entries(first).size(), 8u);
  EXPECT_EQ(ReadFile((first / "vozzalino_0003.txt").string()), before);
  ASSERT_EQ(Genera("--quanti 5 --seme 42 " + Quoted(second)).status, 0);
  for (int n = 4; n <= 8; ++n) {
    const std::string name = rebus::RebusFileName(n);
    EXPECT_EQ(ReadFile((first / name).string()), ReadFile((second / name).string())) << name;
  }
  // Again on the same folder: numbered on, and no solution made twice.
  ASSERT_EQ(Genera("--quanti 5 --seme 42 " + Quoted(first)).status, 0);
  // The insert fails on a repeated solution. Three samples and two runs of five make 13, even
  // though both runs used seed 42.
  std::set<std::string> solutions;
  for (const auto& name : Entries(first)) {
    const auto file = genera::ReadFolderRebus(first / name);
    EXPECT_TRUE(solutions.insert(file.solution).second) << name << ": " << file.solution;
  }
  EXPECT_EQ(solutions.size(), 13u);
  // A sound folder gets no output at all from the check.
  EXPECT_EQ(Genera("--controlla " + Quoted(first)).out, "");
}

struct Refused {
  const char* what;
  std::vector<std::string> entries;  // names made in the folder, besides rebus 1
  const char* arguments;
  const char* says;
};

TEST(Genera, RefusesAFolderItWouldSpoilAndWritesNothing) {
  // Rebus 1 is already there, so adding only number 3 leaves 2 as the gap the message must name.
  // In the last case 1 and 9999 more would reach 10000.
  const std::vector<Refused> cases = {
      {"a gap in the numbering", {"vozzalino_0003.txt"}, "--quanti 2", "vozzalino_0002.txt"},
      {"an entry that is no rebus", {"note.txt"}, "--quanti 2", "note.txt"},
      {"a folder named as a rebus", {"vozzalino_0002.txt/"}, "--quanti 2", "vozzalino_0002.txt"},
      {"past 9999", {}, "--quanti 9999", "9999"},
  };
  for (const auto& c : cases) {
    TempDir temp;
    const fs::path folder = SampleFolder(temp, "cartella", 1);
    // A trailing slash asks for a directory and is cut off before creating it. The other entries
    // get a well-formed rebus, X 1 read as XUNO, so the refusal comes from the name or numbering
    // and not from the text.
    for (const auto& entry : c.entries) {
      if (entry.ends_with("/"))
        fs::create_directory(folder / entry.substr(0, entry.size() - 1));
      else
        WriteFile((folder / entry).string(), "X 1\n---\nXUNO\n");
    }
    // Taken after the extra entries are made, so any later difference is the command's doing.
    const auto before = Entries(folder);
    Outcome run = Genera(std::string(c.arguments) + " " + Quoted(folder));
    EXPECT_EQ(run.status, 1) << c.what << "\n" << run.out;
    EXPECT_NE(run.out.find(c.says), std::string::npos) << c.what << "\n" << run.out;
    EXPECT_NE(run.out.find("non ho scritto nulla"), std::string::npos) << c.what << "\n" << run.out;
    EXPECT_EQ(Entries(folder), before) << c.what;
  }
}

TEST(Genera, StopsAt9999) {
  TempDir temp;
  const fs::path folder = fs::path(temp.path()) / "piena";
  fs::create_directories(folder);
  // Files up to 9997 leave room for exactly two. The same text everywhere also shows that repeated
  // solutions in a folder do not stop new ones from being added.
  for (int n = 1; n <= 9997; ++n)
    WriteFile((folder / rebus::RebusFileName(n)).string(), "A 1\n---\nAUNO\n");
  EXPECT_EQ(Genera("--quanti 3 --seme 1 " + Quoted(folder)).status, 1);
  // The refusal is whole: asking for three does not write the two that would fit.
  EXPECT_FALSE(fs::exists(folder / "vozzalino_9998.txt"));
  ASSERT_EQ(Genera("--quanti 2 --seme 1 " + Quoted(folder)).status, 0);
  EXPECT_TRUE(fs::exists(folder / "vozzalino_9999.txt"));
  EXPECT_EQ(Entries(folder).size(), 9999u);
}

TEST(Genera, NeverWritesOverAFile) {
  TempDir temp;
  const std::string path = temp.path() + "vozzalino_0001.txt";
  WriteFile(path, "mine");
  EXPECT_FALSE(platform::CreateNewFile(path, "theirs"));
  EXPECT_EQ(ReadFile(path), "mine");
  EXPECT_TRUE(platform::CreateNewFile(temp.path() + "new.txt", "theirs"));
  EXPECT_EQ(ReadFile(temp.path() + "new.txt"), "theirs");
}

std::string Utf16LittleEndian(const std::string& ascii) {
  // The mark FF FE comes first, then each character as its byte and a zero, so D becomes 44 00.
  // This holds for ASCII input only.
  std::string out = "\xFF\xFE";
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

TEST(Genera, ChecksAFolderAndReportsEachFaultOnALine) {
  TempDir temp;
  const fs::path folder = SampleFolder(temp, "cartella", 2);
  auto put = [&](int number, const std::string& content) {
    WriteFile((folder / rebus::RebusFileName(number)).string(), content);
  };
  // The length is given because the bytes include zeros: 8 for the signature, 4 more and 4 for
  // IHDR make 16. Built from the literal alone, the string would stop after 8.
  put(3, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  // One byte over 1 MiB, the smallest size that must be refused.
  put(4, std::string((1 << 20) + 1, 'A'));
  put(5, "DA S DA\n");
  put(6, "DA S DA\n\n(6 5)\n---\nSTRADA\n");
  // With 8 read as OTTO this gives ACOTTO, which has the six letters the diagram asks for but is
  // no word.
  put(7, "AC 8\n\n(6)\n---\nSTRADA\n");
  // SFRADA is no word, but it is the solution's own, and STRADA is one.
  put(8, "DA S DA\n\n(6)\n---\nSFRADA\n");
  // This one and the next are sound and must go unreported: a rebus without a diagram line, and a
  // UTF-16 file with CRLF line ends.
  put(9, "A × TA\n---\nAPERTA\n");
  put(10, Utf16LittleEndian("DA S DA\r\n\r\n(6)\r\n---\r\nSTRADA\r\n"));
  // The link's target does not exist, so the entry is listed but cannot be opened.
  fs::create_symlink(folder / "nowhere", folder / rebus::RebusFileName(11));
  // Skipping 12 makes the gap; 13 itself is sound.
  put(13, "ABITO\n---\nABITO\n");
  WriteFile((folder / "LEGGIMI.txt").string(), "appunti");

  Outcome run = Genera("--controlla " + Quoted(folder));
  EXPECT_EQ(run.status, 1);
  // The whole text is compared, so order counts too: gaps first, then strays, then the faulty
  // files by number.
  const std::string expected =
      "vozzalino_0012.txt: manca (la numerazione ha un buco)\n"
      "LEGGIMI.txt: non è un file di rebus, ma il programma lo conta come tale\n"
      "vozzalino_0003.txt: non è un file di testo\n"
      "vozzalino_0004.txt: è troppo grande per essere un rebus (oltre 1 MiB)\n"
      "vozzalino_0005.txt: manca la soluzione (una riga \"---\" e la soluzione sotto)\n"
      "vozzalino_0006.txt: lo schema (6 5) non corrisponde alla soluzione (6)\n"
      "vozzalino_0007.txt: nessuna lettura secondo le regole dà parole di senso compiuto\n"
      "vozzalino_0008.txt: si legge in più di un modo: STRADA; SFRADA\n"
      "vozzalino_0011.txt: non si può leggere\n";
  EXPECT_EQ(run.out, expected);
}

TEST(Genera, ListsEachRebusWithItsGradeAndReading) {
  TempDir temp;
  const fs::path folder = SampleFolder(temp, "cartella", 3);
  auto put = [&](int number, const std::string& content) {
    WriteFile((folder / rebus::RebusFileName(number)).string(), content);
  };
  put(4, "PARA D SO\n\n(8)\n---\nPARADISO\n");
  put(5, "DA S DA\n\n(6)\n---\nSFRADA\n");
  put(6, "DA S DA\n");
  put(7, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  // AC cannot be read as XY, so the row keeps its puzzle but has no grade or reading.
  put(8, "AC\n---\nXY\n");
  Outcome run = Genera("--elenca " + Quoted(folder));
  EXPECT_EQ(run.status, 0) << run.out;
  // Every row has four fields parted by tabs, even when the last is empty. Puzzle lines are joined
  // by a slash and their readings by a middle dot. Faulty files still get a row and leave the
  // status at 0, unlike in the check.
  const std::string expected =
      "0001\tMEDIO\tDA S DA / NA S NA\tS TRA DA · S TRA NA\n"
      "0002\tMEDIO\tS × O   IN   8 BRE\tS PER O IN OTTO BRE\n"
      "0003\tFACILE\tNESS 1   È   × FETTO\tNESS UNO È PER FETTO\n"
      "0004\tFACILE\tPARA D SO\tPARA DI SO\n"
      "0005\tDIFFICILE\tDA S DA\tS FRA DA\n"  // a word no one knows is one point, no more
      "0006\t-\tDA S DA\t\n"
      "0007\t-\t(file illeggibile)\t\n"
      "0008\t-\tAC\t\n";
  EXPECT_EQ(run.out, expected);
  Outcome missing = Genera("--elenca " + Quoted(fs::path(temp.path()) / "nessuna"));
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find("non c'è"), std::string::npos) << missing.out;
}

TEST(Genera, WritesTheNewRebusesEasiestFirst) {
  TempDir temp;
  const fs::path folder = SampleFolder(temp, "cartella", 1);
  ASSERT_EQ(Genera("--quanti 60 --seme 7 " + Quoted(folder)).status, 0);
  std::vector<int> grades;
  for (int n = 2; n <= 61; ++n) {
    const auto file = genera::ReadFolderRebus(folder / rebus::RebusFileName(n));
    auto grade = rebus::GradeOf(file.puzzle, file.solution);
    ASSERT_TRUE(grade) << n;
    // The cast relies on the grades being declared from easiest to hardest. Equal neighbours pass
    // the sorted check below.
    grades.push_back(static_cast<int>(*grade));
  }
  EXPECT_TRUE(std::is_sorted(grades.begin(), grades.end()));
  // A run this long holds every grade, so the order is seen at work.
  EXPECT_EQ(std::set<int>(grades.begin(), grades.end()).size(), 3u);
}

TEST(Genera, SpeaksItalianAboutItsUse) {
  Outcome help = Genera("--help");
  EXPECT_EQ(help.status, 0);
  // Searching backwards from position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(help.out.rfind("Uso: vozzalini-genera", 0), 0u) << help.out;
  EXPECT_EQ(Genera("--aiuto").out, help.out);
  // These cover no arguments, a missing or non-numeric count, an unknown option, a missing folder
  // and two modes at once.
  for (const char* wrong : {"", "--quanti", "--quanti due /tmp", "--boh /tmp", "--controlla",
                            "--elenca", "--elenca --controlla /tmp", "--elenca --quanti 1 /tmp"}) {
    Outcome run = Genera(wrong);
    EXPECT_EQ(run.status, 2) << wrong;
    EXPECT_NE(run.out.find("Uso:"), std::string::npos) << wrong;
  }
}

// An installation whose offensive list was taken away: the command says which list is missing
// and makes nothing, rather than a pack with no filter.
TEST(Genera, RefusesToWorkWithAWordListTakenAway) {
  TempDir temp;
  const fs::path built = fs::path(VOZZALINI_GENERA);
  // The copy keeps the bin and share layout side by side, and the message must name the path
  // inside this copy. That shows the program looks for its lists from where it stands, not in the
  // build tree.
  const fs::path installed = fs::path(temp.path()) / "installato";
  const fs::path lists = installed / "share" / "vozzalini" / "parole";
  fs::create_directories(installed / "bin");
  fs::create_directories(lists);
  fs::copy_file(built, installed / "bin" / built.filename());
  fs::copy(built.parent_path().parent_path() / "share" / "vozzalini" / "parole", lists);
  fs::remove(lists / "offensive_words.txt");
  const fs::path folder = SampleFolder(temp, "cartella", 3);
  const Outcome run = Genera("--quanti 5 --seme 1 " + Quoted(folder),
                             (installed / "bin" / built.filename()).string());
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find((lists / "offensive_words.txt").string()), std::string::npos) << run.out;
  EXPECT_EQ(Entries(folder).size(), 3u);
}

}  // namespace
