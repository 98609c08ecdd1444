#pragma once

#include <string>

// The help that tells the player how a rebus is read, drawn from the conventions' own table so
// that it says what the reader does.
namespace player {

// The help as plain text, lines apart by "\n", for what reads text: the introduction, then
// each rule's name, its text, its example drawn as in a rebus, set in, and what it reads.
// The title is not part of it: it heads the panel.
std::string ReadingHelpText();

}  // namespace player
