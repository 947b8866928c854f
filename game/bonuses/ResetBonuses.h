#pragma once
// Clears the stored flags of the carried bonuses, at start and on request.

#include "engine/object/Component.h"

namespace game {

class ResetBonuses : public engine::Component {
public:
    void onStart() override;
    void Reset();
};

}  // namespace game
