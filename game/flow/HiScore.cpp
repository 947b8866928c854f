/*
 * Sets up the letters and the score text at start, then places the columns with a shift chosen
 * from the shared aspect.
 */
#include "game/flow/HiScore.h"

#include <string>

#include "engine/render/WorldText.h"
#include "game/flow/SceneRefs.h"

namespace game {

// Column 2 starts at 64: a 3:2 screen (1.5) keeps it, 16:9 (about 1.78) gives 48, and other
// shapes, such as 4:3, give 114.
float HiScore::ColumnX(int j, float a) {
    float x = kCell * static_cast<float>(j);
    if (a > 1.45f && a < 1.55f) return x;
    if (a > 1.7f && a < 1.85f) return x - 16;
    return x + 50;
}

void HiScore::onStart() {
    LoadLetters(kPicture);
    SetText(Score.get(), std::to_string(shared().currScore));
    start(CreateMap());
}

engine::Routine HiScore::CreateMap() {
    float aspect = shared().Aspect;
    PlaceLetters([aspect](int j) { return ColumnX(j, aspect); });
    co_await engine::NextFrame{};
}

}  // namespace game
