/*
 * Describes the six bonuses as templates that share one builder. BonusTemplate picks a template by
 * type, and its build function passes that type to BuildBonus, which adds the trigger box, the
 * blinking icon, the sound and the BonusesTrigger that ties them together.
 */
#include "game/content/BonusTemplates.h"

#include <array>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/object/Object.h"
#include "engine/object/Template.h"
#include "engine/physics/TriggerBox.h"
#include "engine/render/Animator.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/world/World.h"
#include "game/bonuses/BonusesTrigger.h"
#include "game/content/Assets.h"
#include "game/content/EnemyTemplates.h"
#include "game/content/Layers.h"
#include "game/world/Depths.h"

namespace game {

using engine::Object;

namespace {

// Must equal the number of values in Types, which run from 0 without gaps.
constexpr int kTypes = 6;

const char* IconOf(Types type) {
    switch (type) {
        case Types::Base_Defense:
            return art::kBonusBase;
        case Types::Bonus_DestroyAI:
            return art::kBonusDestroy;
        case Types::Bonus_Kaska:
            return art::kBonusHelmet;
        case Types::Bonus_Life:
            return art::kBonusLife;
        case Types::Bonus_TimeStop:
            return art::kBonusTimeStop;
        case Types::Bonus_UpTank:
            return art::kBonusStar;
    }
    return art::kBonusStar;
}

// A bonus stands at (32 column + 16, 32 row); its icon covers two cells by two, like a tank.
void BuildBonus(Object& root, Types type) {
    root.setTag("Bonus");
    root.setLayer(layers::kBonus);
    // Offset by 16 to match the icon. At column 3, row 5 the root is at (112, 160), so the box is
    // centred on (128, 160) and covers x 96 to 160, y 128 to 192.
    root.add<engine::TriggerBox>(engine::Vec2{64, 64}, engine::Vec2{16, 0});
    Object& icon = root.world().create("Icon", &root);
    icon.transform().setLocalPosition({16, 0, depth::kBonus});
    auto& sprite = icon.add<engine::SpriteRenderer>(root.world().graphics().sprite(IconOf(type)));
    // It blinks, so that a player notices it.
    icon.add<engine::Animator>().addRule([&sprite](engine::Animator& a) {
        engine::Color c = sprite.color;
        // Shown for 0.32 of each half second: at 1.2 the remainder is 0.2 and it shows, at 1.4 it
        // is 0.4 and it hides. The world's clock drives it, so all bonuses blink in step.
        c.a = std::fmod(a.world().time().time(), 0.5) < 0.32 ? 1.f : 0.f;
        sprite.color = c;
    });
    auto& sound = root.add<engine::AudioSource>();
    sound.clip = type == Types::Bonus_Life ? sfx::kExtraLife : sfx::kBonusPickup;
    auto& trigger = root.add<BonusesTrigger>();
    trigger.type = type;
    trigger.Score = &ScorePopupTemplate();
    trigger.SoundBonusPickUP = &sound;
}

// Fixes the type at compile time, since a template's build function receives only the root.
template <Types kType>
void Build(Object& root) {
    BuildBonus(root, kType);
}

}  // namespace

const engine::Template& BonusTemplate(Types type) {
    // Each entry's position has to equal the value of its type.
    static const std::array<engine::Template, kTypes> kBonuses = {
        engine::Template("Bonus_Base_Defense", Build<Types::Base_Defense>),
        engine::Template("Bonus_DestroyAI", Build<Types::Bonus_DestroyAI>),
        engine::Template("Bonus_Kaska", Build<Types::Bonus_Kaska>),
        engine::Template("Bonus_Life", Build<Types::Bonus_Life>),
        engine::Template("Bonus_TimeStop", Build<Types::Bonus_TimeStop>),
        engine::Template("Bonus_UpTank", Build<Types::Bonus_UpTank>),
    };
    const int index = static_cast<int>(type);
    // A type outside the range, such as -1 or 6, gets the entry at 0.
    return kBonuses[size_t(index >= 0 && index < kTypes ? index : 0)];
}

std::vector<const engine::Template*> BonusTemplates() {
    // The pointers lead to static templates, so the caller owns nothing.
    std::vector<const engine::Template*> all;
    for (int d = 0; d < kTypes; ++d)
        all.push_back(&BonusTemplate(static_cast<Types>(d)));
    return all;
}

}  // namespace game
