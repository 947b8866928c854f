// brickfire_adsettings SOURCE OUT
// Writes the advertising settings record that the game reads ("ulvexSerializedData") from
// its text source. A bad source fails the run with a line naming the fault.

#include <cstdio>
#include <string>

#include "game/ads/UlvexWrapper.h"
#include "tools/content/AdSettingsSource.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: brickfire_adsettings SOURCE OUT\n");
        return 2;
    }
    engine::SourceError error;
    std::optional<std::string> text = engine::ReadSourceFile(argv[1], error);
    std::optional<game::UlvexData> record =
        text ? tools::ParseAdSettings(*text, argv[1], error) : std::nullopt;
    if (!record) {
        std::fprintf(stderr, "%s\n", error.text().c_str());
        return 1;
    }
    std::string failure;
    if (!game::UlvexWrapper::SaveDataToFile(*record, argv[2], failure)) {
        std::fprintf(stderr, "brickfire_adsettings: %s\n", failure.c_str());
        return 1;
    }
    return 0;
}
