#pragma once
// What the game-over and the high-score screens share: they spell their words with blocks,
// one copy of a cell template for every pixel of a letter picture that names one, loaded
// through the screen's own loader and its block list.

#include <functional>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"
#include "game/world/Grid.h"
#include "game/world/SharedState.h"

namespace game {

class Loader;

class LetterScreen : public engine::Component {
public:
    static constexpr int kPictureSide = 26;  // letter pictures are level-sized
    static constexpr float kCell = 32.f;

    ObjectList GameOverLoader;  // the letter blocks built
    engine::Ref<Loader> loader;
    Grid map;  // the letter picture's grid
    int mapWidth = 0, mapHeight = 0;
    engine::Vec3 spawnPosition;  // the last placement computed

protected:
    // Picture `pictureId` (the world offset applies) into `map`. A missing or broken
    // picture leaves the map empty, so no letters are built; the log names the picture.
    void LoadLetters(int pictureId);
    // One block per cell whose code has a template, at (columnX(j) + its shift, 32 i, 0).
    void PlaceLetters(const std::function<float(int column)>& columnX);
    void RemoveLetters();
};

}  // namespace game
