#pragma once
// Labels three cartridges with world numbers around the world being played, each in its
// world's colour (WorldColours.h), when it is created. For a world that is none of the
// five the labels keep what the scene gave them.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class UiText;
}

namespace game {

class WorldChoosen : public engine::Component {
public:
    engine::Ref<engine::UiText> fstC, sndC, trdC;  // left, centre, right
    engine::Color fst, snd, trd, fth, ffth;        // the worlds' colours

    void onCreate() override;

private:
    void setColor();
};

}  // namespace game
