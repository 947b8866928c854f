#pragma once
// The game's house ads: a card for each world ("World 3 is waiting"), a rewarded video of a
// tank breaking through a wall, and a banner that fits every banner size. They are drawn in
// the game's own pixel art.

namespace engine {
class AdNetwork;
class World;
}  // namespace engine

namespace game {

class HouseAdArt;

// The creatives, handed to the network that serves them.
void RegisterHouseAds(engine::AdNetwork& network);
// Their pictures, for the ad overlay.
HouseAdArt& HouseAds(engine::World& world);

}  // namespace game
