#pragma once
// Enrols its object, an ad on screen, with the advertisement manager: at once if there is
// one, else a second later (and not at all if there is still none); it leaves the list when
// the object is destroyed.

#include "engine/object/Component.h"

namespace game {

class AddRegistrer : public engine::Component {
public:
    void onCreate() override;
    void onDestroy() override;

private:
    engine::Routine RegisterLater();
};

}  // namespace game
