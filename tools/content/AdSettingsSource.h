#pragma once
// The text source of the advertising settings (assets/ads/settings.txt), which the
// authoring tool turns into the record the game reads ("ulvexSerializedData"). One setting
// a line, "#" starts a comment:
//
//     enabled yes|no
//     test-mode yes|no
//     rating G|PG|T|MA|none
//     child-directed yes|no
//     reward-video android|ios UNIT      (each line adds a unit to its list, in order)
//     banner android|ios UNIT
//     interstitial android|ios UNIT
//     app APP                            (the last one is used)
//
// A list without lines holds one empty entry.

#include <optional>
#include <string>

#include "engine/storage/SourceFile.h"
#include "game/ads/UlvexData.h"

namespace tools {

std::optional<game::UlvexData> ParseAdSettings(const std::string& text, const std::string& file,
                                               engine::SourceError& error);

}  // namespace tools
