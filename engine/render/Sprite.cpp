/*
 * Reads atlas manifests into sprites kept by name and answers lookups in them. The "texture" and
 * "ppu" lines set values that the sprite lines after them copy, so the order of a manifest's lines
 * matters. A bad line ends the reading with false, but the sprites above it stay in the library.
 */
#include "engine/render/Sprite.h"

#include <sstream>

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace engine {

bool SpriteLibrary::loadAtlas(const Resources& resources, const std::string& name) {
    auto text = resources.loadText("Atlases/" + name + ".atlas");
    if (!text) return false;
    return parseAtlas(name, *text);
}

bool SpriteLibrary::parseAtlas(const std::string& atlasName, const std::string& manifest) {
    std::istringstream lines(manifest);
    std::string line;
    if (!std::getline(lines, line) || line != "brickfire-atlas 1") {
        log::error("atlas \"", atlasName, "\" has no brickfire-atlas header");
        return false;
    }
    std::string texture = "Atlases/" + atlasName;
    float ppu = 1.f;
    int lineNo = 1;
    while (std::getline(lines, line)) {
        ++lineNo;
        std::istringstream f(line);
        std::string kind;
        // Blank lines yield no word and are skipped like comments.
        if (!(f >> kind) || kind[0] == '#') continue;
        if (kind == "texture") {
            std::string file;
            f >> file;
            // Only the last extension is cut: "sprites_big.png" becomes "Atlases/sprites_big".
            if (auto dot = file.rfind('.'); dot != std::string::npos) file.resize(dot);
            texture = "Atlases/" + file;
        } else if (kind == "ppu") {
            // Zero must be refused, since Sprite::worldSize divides by this value.
            if (!(f >> ppu) || ppu <= 0) {
                log::error("atlas \"", atlasName, "\" line ", lineNo, ": bad ppu");
                return false;
            }
        } else if (kind == "sprite") {
            Sprite s;
            s.texture = texture;
            s.pixelsPerUnit = ppu;
            if (!(f >> s.name >> s.rect.x >> s.rect.y >> s.rect.w >> s.rect.h) || s.rect.w <= 0 ||
                s.rect.h <= 0) {
                log::error("atlas \"", atlasName, "\" line ", lineNo, ": bad sprite");
                return false;
            }
            float px, py;
            // The pivot is taken only when both numbers can be read; otherwise the default centre
            // stays.
            if (f >> px >> py) s.pivot = {px, py};
            add(std::move(s));
        } else {
            log::error("atlas \"", atlasName, "\" line ", lineNo, ": unknown entry \"", kind, "\"");
            return false;
        }
    }
    return true;
}

void SpriteLibrary::add(Sprite sprite) {
    // The name is copied first because the sprite is moved from below. Each sprite has its own
    // allocation, so pointers from find survive the map's growth, but adding a name again destroys
    // the sprite they point to.
    std::string name = sprite.name;
    sprites_[name] = std::make_unique<Sprite>(std::move(sprite));
}

const Sprite* SpriteLibrary::find(const std::string& name) const {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second.get();
    if (!reportedMissing_[name]) {
        reportedMissing_[name] = true;
        log::warn("sprite \"", name, "\" is missing");
    }
    return nullptr;
}

}  // namespace engine
