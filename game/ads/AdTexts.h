#pragma once
// The texts of the ads' frames, by key, in the player's language.

#include <string>

namespace game::AdTexts {

std::string Close();                // the close button
std::string CloseIn(int seconds);   // an interstitial before it can be closed
std::string RewardIn(int seconds);  // a rewarded video's countdown
std::string RewardEarned();
std::string Ad();      // the label on every ad
std::string TestAd();  // the label on an ad of the network's test units
// A house ad's invitation to a world: "World 3 is waiting".
std::string WorldIsWaiting(int world);

}  // namespace game::AdTexts
