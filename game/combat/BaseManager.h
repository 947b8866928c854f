#pragma once
// Fortifies the walls around the base when the base-defence bonus is picked up: steel for
// 17 seconds, three blinks between brick and steel, then brick again with every part
// standing. Each pickup runs its own schedule; overlapping ones interleave.

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "game/world/BonusTypes.h"

namespace game {

class BaseManager : public engine::Component {
public:
    BaseManager();

    void ToogleState(Types type);
    engine::Routine Fortify();
    void ToggleBaseFortifications(bool isInvulnarable);

private:
    void restoreWalls();
};

}  // namespace game
