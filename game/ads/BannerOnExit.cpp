/*
 * Switches the banner object off when this component is enabled and on when disabled, if there is
 * one.
 */
#include "game/ads/BannerOnExit.h"

#include "engine/object/Object.h"

namespace game {

void BannerOnExit::onEnable() {
    if (engine::Object* banner = bannerViewSmall.get()) banner->setActive(false);
}

void BannerOnExit::onDisable() {
    if (engine::Object* banner = bannerViewSmall.get()) banner->setActive(true);
}

}  // namespace game
