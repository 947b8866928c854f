/*
 * Looks up the ads' texts through Localisation at each call, and fills a number into those that
 * carry one.
 */
#include "game/ads/AdTexts.h"

#include "game/localisation/Localisation.h"
#include "game/localisation/TextKeys.h"

namespace game::AdTexts {

namespace {
// The text of `key` with "{0}" replaced by `value`.
std::string With(const char* key, int value) {
    // Only the first "{0}" is filled in: "World {0}" with 3 gives "World 3". A text without the
    // placeholder comes back unchanged, so the number is then simply not shown.
    std::string text = Localisation::GetString(key);
    size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}
}  // namespace

std::string Close() {
    return Localisation::GetString(text::Key("AdClose"));
}
std::string CloseIn(int seconds) {
    return With(text::Key("AdCloseIn"), seconds);
}
std::string RewardIn(int seconds) {
    return With(text::Key("AdRewardIn"), seconds);
}
std::string RewardEarned() {
    return Localisation::GetString(text::Key("AdRewardEarned"));
}
std::string Ad() {
    return Localisation::GetString(text::Key("AdLabel"));
}
std::string TestAd() {
    return Localisation::GetString(text::Key("AdTestLabel"));
}
std::string WorldIsWaiting(int world) {
    return With(text::Key("AdWorldIsWaiting"), world);
}

}  // namespace game::AdTexts
