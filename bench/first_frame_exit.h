#pragma once

namespace bench {

// Exit codes of a program ended by the preloaded first-frame hook.
inline constexpr int kFirstFrameExitCode = 97;
inline constexpr int kNoFrameExitCode = 98;

}  // namespace bench
