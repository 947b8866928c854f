#pragma once
// The addresses the game opens, read from the settings file Data/links.txt: the
// privacy-policy page, and the game's page in the store app and on the store's web site.
// They are the only addresses the game ever opens. A missing or malformed setting leaves
// its link empty (opening it does nothing) and says so in the log.

#include <string>

namespace engine {
class Resources;
}

namespace game {

struct GameLinks {
    std::string privacyPolicy;  // https://...
    std::string storeApp;       // market://details?id=<package>
    std::string storeWeb;       // https://.../details?id=<package>

    static GameLinks Load(const engine::Resources& resources);
    static GameLinks Parse(const std::string& text);
};

}  // namespace game
