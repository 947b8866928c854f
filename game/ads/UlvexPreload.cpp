/*
 * Starts the ad network with UlvexInterstitial::appId, so the settings have to be read in onCreate
 * before onStart runs.
 */
#include "game/ads/UlvexPreload.h"

#include "engine/adnetwork/AdNetwork.h"
#include "engine/world/World.h"
#include "game/ads/UlvexInterstitial.h"
#include "game/ads/UlvexWrapper.h"

namespace game {

void UlvexPreload::onCreate() {
    UlvexWrapper::LoadDataFromFile(world());
}

void UlvexPreload::onStart() {
    world().ads().Initialize(UlvexInterstitial::appId);
}

}  // namespace game
