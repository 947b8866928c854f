#include "game/ads/UlvexInterstitial.h"

namespace game {

void UlvexInterstitial::ShowById(int /*id*/) {
}

}  // namespace game
