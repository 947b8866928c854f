// A replay file as --replay reads it, then played back frame by frame to its end.
#include <algorithm>

#include "app/Replay.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    std::optional<app::ReplayPlayer> replay =
        app::ReplayPlayer::parse(fuzz::Text(data, size), "fuzz.replay", error);
    if (!replay) return 0;
    // Frame numbers may be huge: the playback is asked for a bounded stretch only.
    const uint64_t end = std::min<uint64_t>(replay->endFrame().value_or(600), 100000);
    for (uint64_t frame = 1; frame <= end; ++frame) {
        engine::InputFrame input = replay->frame(frame);
        (void)app::FormatReplayLine(frame, input);
    }
    return 0;
}
