/*
 * Draws a bonus type and a random cell, then places the bonus there unless the cell is near the
 * base or the type has no prefab. BonusMethod first moves the active bonuses off the field and
 * then starts SpawnBonus, so they go even when the new draw places nothing. The type drawn last is
 * kept between draws, in the user level if one is played and otherwise in the preferences, to
 * avoid a repeat.
 */
#include "game/bonuses/BonusesSpawn.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/object/Object.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/bonuses/BonusStats.h"
#include "game/world/Cells.h"
#include "game/world/SharedState.h"

namespace game {

namespace {
const engine::Vec3 kOffField{5000, 5000, 0};
constexpr const char* kLastBonusKey = "lastBonus";

// The cells around the base never receive a bonus.
bool NearTheBase(engine::Vec3 p) {
    // The bounds are world units and inclusive, and they are compared with the placing position,
    // not with cell numbers.
    return p.y <= 100 && p.x >= 350 && p.x <= 480;
}
}  // namespace

std::optional<std::string> BonusesSpawn::LastBonus() const {
    if (shared().userLevel) return shared().userLevel->lastBonus;
    const engine::Preferences& prefs = world().prefs();
    if (!prefs.hasKey(kLastBonusKey)) return std::nullopt;
    return prefs.getString(kLastBonusKey);
}

void BonusesSpawn::KeepLastBonus(const std::string& type) {
    if (shared().userLevel)
        shared().userLevel->lastBonus = type;
    else
        world().prefs().setString(kLastBonusKey, type);
}

void BonusesSpawn::onStart() {
    if (engine::Object* sound = world().findWithTag("SoundSpawnBonus"))
        shared().SoundSpawnBonus = engine::refOf(sound->get<engine::AudioSource>());
}

// An old bonus is moved and not deactivated, so a time-stop countdown running on it can still
// finish.
void BonusesSpawn::BonusMethod() {
    // One bonus at a time: one still lying on the field goes when the next one comes.
    for (const auto& ref : shared().bonusSpawned)
        if (engine::Object* bonus = ref.get(); bonus && bonus->activeSelf())
            bonus->transform().setPosition(kOffField);
    start(SpawnBonus());
}

engine::Routine BonusesSpawn::SpawnBonus() {
    SharedState& s = shared();
    engine::Random& random = world().random();
    // The upper bound is exclusive, so this gives 0 to 5. If the last type was 3 and 3 is drawn
    // again, the next line turns it into 2.
    int d = random.range(0, 6);
    // Never the same bonus twice in a row; after a repeated 0 the draw may give 6 or 7.
    if (LastBonus() == std::to_string(d)) d = d == 0 ? random.range(1, 8) : d - 1;
    // Stored before the place and the prefab are checked, so a draw that puts nothing on the field
    // still counts as the last one.
    KeepLastBonus(std::to_string(d));
    s.prefabToSpawn = d < static_cast<int>(BonusPrefabs.size()) ? BonusPrefabs[size_t(d)] : nullptr;

    const int cx = random.range(0, 25), cy = random.range(0, 25);
    const engine::Vec3 at{cells::kCellSize * static_cast<float>(cx) + 16,
                          cells::kCellSize * static_cast<float>(cy), 0};
    if (NearTheBase(at)) {
        engine::log::info("SpawnPos (", at.x, ", ", at.y, ", ", at.z, ")");
        co_return;
    }
    if (!s.prefabToSpawn) {
        engine::log::info("no bonus of index ", d, ": this carrier drops nothing");
        co_return;
    }
    if (engine::AudioSource* sound = s.SoundSpawnBonus.get()) sound->play();
    PlaceLevelObject(world(), s.bonusSpawned, *s.prefabToSpawn, at, engine::Quat::identity());
    engine::log::debug("bonus ", d, " placed at column ", cx, ", row ", cy);
    bonusStats().placed += 1;
    co_await engine::NextFrame{};
}

}  // namespace game
