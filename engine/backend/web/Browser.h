#pragma once
// What the game asks of the browser page it runs in (the WebAssembly build). The calls that
// wait (for a frame, for storage, for a download) hand control back to the browser while
// they wait, so the page stays alive and the game's own loop needs no rewrite.

#include <string>

namespace engine::browser {

// Waits for the browser's next animation frame: the display's pace, and no frames at all
// while the page is hidden.
void WaitForNextFrame();

// Keeps `folder` of the page's file system in the browser's persistent storage: mounts it
// and reads back what an earlier visit stored. False (with a log line) if the browser
// refuses; the folder then lasts only as long as the page.
bool KeepFolder(const std::string& folder);
// Stores the kept folders now; called after every write that must survive a closed tab.
// A store asked for while one is under way follows it.
void StoreKeptFolders();

// Tells the page that the game has ended (the player quit, or it could not start).
void TellGameEnded(int exitCode);

// Downloads `url` (relative to the page) into the file `path`. False, with a log line, if
// it cannot be had.
bool Download(const std::string& url, const std::string& path);

}  // namespace engine::browser
