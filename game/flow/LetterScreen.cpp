/*
 * Turns a picture grid into block objects and keeps references to them in GameOverLoader.
 * LoadLetters has to run before PlaceLetters, which reads the map and its sizes. RemoveLetters
 * undoes the placing through the same list.
 */
#include "game/flow/LetterScreen.h"

#include "engine/base/Log.h"
#include "engine/world/World.h"
#include "game/world/Loader.h"

namespace game {

void LetterScreen::LoadLetters(int pictureId) {
    Loader* l = loader.get();
    map = l ? l->GetLevelMap(pictureId) : Grid();
    std::string name = Loader::PictureName(pictureId, shared().currWorld);
    if (!l) engine::log::error("the screen of letter picture \"", name, "\" has no loader");
    if (!map.empty() && (map.rows() != kPictureSide || map.columns() != kPictureSide)) {
        engine::log::error("letter picture \"", name, "\" is ", map.columns(), " x ", map.rows(),
                           ", not ", kPictureSide, " x ", kPictureSide, ": no letters are shown");
        // Emptied before the sizes are read, so a picture of the wrong size makes PlaceLetters
        // loop zero times.
        map = Grid();
    }
    mapWidth = map.columns();
    mapHeight = map.rows();
}

void LetterScreen::PlaceLetters(const std::function<float(int)>& columnX) {
    const Loader* l = loader.get();
    if (!l) return;
    for (int i = 0; i < mapHeight; ++i)
        for (int j = 0; j < mapWidth; ++j) {
            const BlockEntry* block = l->BlockByMapId(map.at(i, j));
            // A code without a template leaves a gap in the lettering.
            if (!block || !block->object) continue;
            // With columnX(j) = 32 j and no block offset, row 2, column 3 lands at (96, 64, 0).
            spawnPosition = {columnX(j) + block->xOffset, kCell * static_cast<float>(i), 0};
            engine::Object& letter =
                world().instantiate(*block->object, spawnPosition, engine::Quat::identity());
            GameOverLoader.push_back(letter.ref());
        }
}

void LetterScreen::RemoveLetters() {
    // A block may already be gone, so each reference is tested first.
    for (const auto& letter : GameOverLoader)
        if (letter) world().destroy(letter);
    GameOverLoader.clear();
}

}  // namespace game
