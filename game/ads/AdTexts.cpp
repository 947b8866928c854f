#include "game/ads/AdTexts.h"

#include "game/localisation/Localisation.h"

namespace game::AdTexts {

namespace {
// The text of `key` with "{0}" replaced by `value`.
std::string With(const char* key, int value) {
    std::string text = Localisation::GetString(key);
    size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}
}  // namespace

std::string Close() {
    return Localisation::GetString("AdClose");
}
std::string CloseIn(int seconds) {
    return With("AdCloseIn", seconds);
}
std::string RewardIn(int seconds) {
    return With("AdRewardIn", seconds);
}
std::string RewardEarned() {
    return Localisation::GetString("AdRewardEarned");
}
std::string Ad() {
    return Localisation::GetString("AdLabel");
}
std::string TestAd() {
    return Localisation::GetString("AdTestLabel");
}
std::string WorldIsWaiting(int world) {
    return With("AdWorldIsWaiting", world);
}

}  // namespace game::AdTexts
