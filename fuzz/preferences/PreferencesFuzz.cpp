// The preferences file as the store reads it at start-up. The path lies in a folder that
// does not exist, so a damaged input cannot be copied aside: nothing is written.
#include "engine/storage/Preferences.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);
    engine::Preferences prefs("/nonexistent-brickfire-fuzz/preferences", [&](const std::string&) {
        return engine::FileContents{engine::FileStatus::Read, text, {}};
    });
    // The readers of every kind of value, on a key that may or may not be there.
    (void)prefs.getInt("HiScore");
    (void)prefs.getString("Sound");
    (void)prefs.hasKey("Accepted");
    return 0;
}
