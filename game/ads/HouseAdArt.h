#pragma once
// The pictures of the game's house ads, which the content draws (game/content/HouseAds):
// the ad overlay puts up the frame of an ad (its backdrop, close button, countdown and
// label) and asks the art for what is inside.

#include "engine/adnetwork/AdFormats.h"

namespace engine {
class Object;
class AdNetwork;
}  // namespace engine

namespace game {

class HouseAdArt {
public:
    virtual ~HouseAdArt() = default;
    // Fills `card`, a UI element, with a full-screen creative (an interstitial's card, a
    // rewarded video's animation).
    virtual void drawFullScreen(engine::Object& card, const engine::AdCreative& creative) = 0;
    // Fills `banner`, a UI element of the banner's size.
    virtual void drawBanner(engine::Object& banner, const engine::AdCreative& creative) = 0;
};

}  // namespace game
