#pragma once
// Full-screen advertisements between screens. (For now a stand-in: no network is attached,
// so nothing is ever loaded and a show request does nothing, as with an unloaded slot.)

#include "engine/object/Component.h"

namespace game {

class UlvexInterstitial : public engine::Component {
public:
    // Shows interstitial slot `id` if it is loaded, then loads its replacement.
    static void ShowById(int id);
};

}  // namespace game
