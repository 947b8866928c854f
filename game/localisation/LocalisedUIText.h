#pragma once
// Puts the localised text on a UI text: the text carries its key until this component's
// creation step replaces it.

#include "engine/object/Component.h"

namespace game {

class LocalisedUIText : public engine::Component {
public:
    void onCreate() override;
};

}  // namespace game
