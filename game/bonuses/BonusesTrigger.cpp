/*
 * Runs a bonus from its creation to its end: it leaves the field after its lifetime or when the
 * player touches it. A pickup adds the score and the statistics, sends the effect, shows the
 * points and then moves the bonus away. Most types only raise the shared pickup event, while a
 * time stop runs its own countdown on the bonus object and works through two flags in the shared
 * state.
 */
#include "game/bonuses/BonusesTrigger.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/object/Object.h"
#include "engine/render/WorldText.h"
#include "engine/world/World.h"
#include "game/bonuses/BonusStats.h"
#include "game/world/Depths.h"
#include "game/world/SharedState.h"

namespace game {

using engine::Routine;
using engine::WaitSeconds;

namespace {
const engine::Vec3 kOffField{3500, 3500, 0};
constexpr float kLifetime = 30.f;
constexpr float kFreeze = 15.f;
}  // namespace

void BonusesTrigger::onCreate() {
    start(WaitTillOff());
}

// The bonus lies on the field for 30 seconds and stays active for 30 more out of sight. A time
// stop picked up at second 29 ends at second 44, well before the deactivation at second 60.
Routine BonusesTrigger::WaitTillOff() {
    co_await WaitSeconds(kLifetime);
    transform().setPosition(kOffField);
    start(offBonus());
}

Routine BonusesTrigger::offBonus() {
    co_await WaitSeconds(kLifetime);
    object().setActive(false);
}

void BonusesTrigger::onContactBegin(engine::Object& other) {
    if (other.tag() != "Player") return;
    shared().score += kPoints;
    const int index = static_cast<int>(type);
    if (index >= 0 && index < static_cast<int>(bonusStats().picked.size()))
        bonusStats().picked[size_t(index)] += 1;
    SendEvent();
    // The popup takes its place from the bonus, so it must be made before the bonus is moved off
    // the field.
    ShowPoints();
    // Off the field but still active: the freeze of a time-stop bonus runs on it.
    transform().setPosition(kOffField);
    if (SoundBonusPickUP) SoundBonusPickUP->play();
}

// A time stop is not raised on the event, so listeners get no call for it from here.
void BonusesTrigger::SendEvent() {
    if (type == Types::Bonus_TimeStop)
        start(WaitTimeStop());
    else
        shared().OnBonusPickedUp.raise(type);
}

void BonusesTrigger::ShowPoints() {
    if (!Score) return;
    const engine::Vec3 at = transform().position();
    engine::Object& popup = world().instantiate(*Score, at, engine::Quat::identity());
    if (engine::Object* label = popup.child(0)) {
        label->transform().setPosition({at.x, at.y, depth::kPointsText});
        if (auto* text = label->get<engine::WorldText>()) text->text = std::to_string(kPoints);
    }
}

Routine BonusesTrigger::WaitTimeStop() {
    SharedState& s = shared();
    // A second time stop restarts the freeze: the earlier one's timer is cancelled.
    if (s.timeStop && !s.RandomPermission)
        for (const auto& ref : s.bonusSpawned) {
            engine::Object* other = ref.get();
            if (!other || other == &object()) continue;
            auto* trigger = other->get<BonusesTrigger>();
            if (!trigger || trigger->type != Types::Bonus_TimeStop) continue;
            // This also cancels the other bonus's lifetime routines, which would have deactivated
            // it later, so that is done here at once.
            trigger->stopAllRoutines();
            other->setActive(false);
        }
    s.timeStop = true;
    s.RandomPermission = false;
    co_await WaitSeconds(kFreeze);
    s.timeStop = false;
    s.RandomPermission = true;
}

}  // namespace game
