// The advertising settings record, read by the game from the resource
// "ulvexSerializedData", and its text source, read by the authoring tool.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "game/ads/Serializer.h"
#include "tools/content/AdSettingsSource.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    std::string fault;
    // A record the game accepts is written back to the very same bytes.
    if (std::optional<game::UlvexData> record = game::Serializer::BytesToSettings(bytes, fault)) {
        if (game::Serializer::SerializeData(*record) != bytes) std::abort();
    } else if (fault.empty()) {
        std::abort();  // a refusal always names its fault
    }
    engine::SourceError error;
    if (auto source = tools::ParseAdSettings(fuzz::Text(data, size), "fuzz", error)) {
        std::vector<uint8_t> written = game::Serializer::SerializeData(*source);
        if (!game::Serializer::BytesToSettings(written, fault)) std::abort();
    }
    return 0;
}
