#pragma once

#include <cstdint>

// How the player's window looks, in pixels and 0xRRGGBB colours, for every front end alike.
namespace player::look {

inline constexpr char kWindowTitle[] = "Vozzalino - rebus";
inline constexpr char kShowSolutionCaption[] = "MOSTRA SOLUZIONE";

inline constexpr int kWidth = 960;
inline constexpr int kHeight = 600;
inline constexpr int kMinWidth = 320;
inline constexpr int kMinHeight = 200;

inline constexpr std::uint32_t kBackground = 0x162d4a;
inline constexpr std::uint32_t kPuzzleColour = 0xfbf6e9;
inline constexpr std::uint32_t kSolutionColour = 0xffc857;
inline constexpr std::uint32_t kMessageColour = 0xb8c9dc;
inline constexpr std::uint32_t kButtonColour = 0xffc857;
inline constexpr std::uint32_t kButtonHoverColour = 0xffd77f;
inline constexpr std::uint32_t kButtonPressedColour = 0xe8b13f;
inline constexpr std::uint32_t kButtonTextColour = 0x162d4a;

// Faces in order of preference; the texts are bold.
inline constexpr const char* kFontFaces[] = {"Liberation Sans", "DejaVu Sans", "Arial"};

// The column: puzzle, solution, button, with these margins and gaps; puzzle and solution
// share the height left by the button in these proportions.
inline constexpr int kMarginX = 40;
inline constexpr int kMarginY = 32;
inline constexpr int kSpacing = 24;
inline constexpr int kPuzzleStretch = 3;
inline constexpr int kSolutionStretch = 2;

inline constexpr int kButtonPixelSize = 22;
inline constexpr int kButtonPaddingX = 36;
inline constexpr int kButtonPaddingY = 14;
inline constexpr int kButtonRadius = 10;

// Texts are fitted into this share of their area; a single short line would otherwise swell
// to the full height of it.
inline constexpr double kFillShare = 0.94;
inline constexpr double kMaxHeightShare = 0.45;
// Below this, words are broken rather than the text shrunk further.
inline constexpr int kMinPixelSize = 10;
// A message is read as a message, not as a rebus: it shrinks to fit but never grows past this.
inline constexpr int kMessagePixelSize = 24;

}  // namespace player::look
