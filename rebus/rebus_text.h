#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rebus {

// Rebus files come from editors of every age: UTF-16 that starts with its byte order mark
// (either byte order, what Windows editors save as "Unicode") is decoded, with U+FFFD for
// broken units and for an odd last byte; well-formed UTF-8 is taken as such, minus a leading
// byte order mark; anything else is read as Windows-1252.
std::string DecodeToUtf8(std::string_view bytes);

// True for bytes that are no text in any encoding: any NUL character, or control characters
// (other than tabs, line and page breaks) making up more than half of them. UTF-16 with its
// byte order mark is judged by its characters, not by its bytes.
bool LooksBinary(std::string_view bytes);

// A file's bytes as the player reads them: the decoded text in UTF-8, or nothing when the
// bytes are no text.
std::optional<std::string> DecodeText(std::string_view bytes);

struct RebusText {
  std::string puzzle;
  std::string solution;
  bool has_solution = false;
};

// Splits a decoded rebus at its first "---" line. Lines are joined with "\n", without the
// carriage returns of CRLF files, and each half loses its blank leading and trailing lines.
RebusText ParseRebus(std::string_view utf8);

}  // namespace rebus
