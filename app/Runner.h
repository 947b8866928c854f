#pragma once
// Runs the game from the command line: in a window or headless, from the first screen or
// straight into a level, with the autoplay bot, replays and a report.

#include "app/Options.h"

namespace app {

// The process's exit code.
int run(const Options& options);

}  // namespace app
