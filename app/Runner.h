#pragma once
// Runs the game from the command line: in a window or headless, from the first screen or
// straight into a level, with the autoplay bot, replays and a report.

#include "app/Options.h"

namespace app {

// The process's exit code.
int run(const Options& options);

// Whether the run ends by itself after this frame. Headless, it ends at the first level's
// hand-over to the score tally, or with --play-on when the game is home: at the main menu,
// or for a level file back in the editor. A window closes only when the player quits, and a
// replay runs to its recorded end.
bool RunIsOver(const Options& options, bool replayToItsEnd, bool levelHandedOver, bool atHome);

}  // namespace app
