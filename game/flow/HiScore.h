#pragma once
// The high-score screen: its own letters from picture 1000, placed by the screen's shape,
// and the final score of the game. The letters stay until the screen is left.

#include "engine/base/Ref.h"
#include "game/flow/LetterScreen.h"

namespace engine {
class WorldText;
}

namespace game {

class HiScore : public LetterScreen {
public:
    static constexpr int kPicture = 1000;

    engine::Ref<engine::WorldText> Score;  // the final score

    void onStart() override;
    engine::Routine CreateMap();

    // The x of column `j` on a screen of aspect `a` (width / height).
    static float ColumnX(int j, float a);
};

}  // namespace game
