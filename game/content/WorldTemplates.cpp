#include "game/content/WorldTemplates.h"

#include "engine/object/Template.h"
#include "engine/physics/TriggerBox.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/world/World.h"
#include "game/combat/Wall.h"
#include "game/combat/WallCleanse.h"
#include "game/combat/WallTrigger.h"
#include "game/combat/Water.h"
#include "game/combat/WaterClear.h"
#include "game/combat/WaterRotator.h"
#include "game/content/Assets.h"
#include "game/content/Layers.h"

namespace game {

namespace {

constexpr float kCell = 32.f;
constexpr float kPart = 16.f;
constexpr float kGroundZ = 50.f;
constexpr float kWallZ = 40.f;
constexpr float kTreesZ = 20.f;

// Colours of the cell codes in the level pictures.
constexpr engine::Color32 kBrickColour{156, 74, 0, 255};
constexpr engine::Color32 kSteelColour{188, 188, 188, 255};
constexpr engine::Color32 kSpawnColour{255, 0, 255, 255};
constexpr engine::Color32 kBaseWallColour{228, 92, 16, 255};
constexpr engine::Color32 kTreesColour{0, 148, 0, 255};
constexpr engine::Color32 kWaterColour{0, 88, 248, 255};
constexpr engine::Color32 kIceColour{216, 248, 248, 255};
constexpr engine::Color32 kBaseColour{255, 216, 0, 255};

const engine::Sprite* SpriteNamed(engine::Object& o, const char* name) {
    return o.world().graphics().sprite(name);
}

// A picture filling the whole cell, on a child at the cell's centre.
void AddCellPicture(engine::Object& root, const char* sprite, const char* childName) {
    engine::Object& picture = root.world().create(childName, &root);
    picture.transform().setLocalPosition({kCell / 2, kCell / 2, 0});
    picture.add<engine::SpriteRenderer>(SpriteNamed(root, sprite));
}

struct PartLook {
    const char* sprite;  // the part's own picture (none for a base part)
    bool invulnerable;   // steel
    bool base;           // a base part: brick look beneath, steel look of its own
};

// The four quarter parts of a wall cell, bottom row first.
std::vector<engine::Ref<WallTrigger>> AddWallParts(engine::Object& root, PartLook look) {
    std::vector<engine::Ref<WallTrigger>> parts;
    for (int k = 0; k < 4; ++k) {
        engine::Object& part = root.world().create("Wall Part", &root);
        part.setTag("wall");
        part.setLayer(layers::kWall);
        part.transform().setLocalPosition({kPart / 2 + kPart * static_cast<float>(k % 2),
                                           kPart / 2 + kPart * static_cast<float>(k / 2), 0});
        auto& renderer = part.add<engine::SpriteRenderer>(
            look.sprite ? SpriteNamed(root, look.sprite) : nullptr);
        renderer.sortingOrder = 1;  // a base part's steel look covers its brick look
        part.add<engine::TriggerBox>(engine::Vec2{kPart, kPart}, engine::Vec2{}, true);
        auto& trigger = part.add<WallTrigger>();
        trigger.isInvulnarable = look.invulnerable;
        trigger.isBase = look.base;
        if (look.base) {
            trigger.steelSprite = SpriteNamed(root, art::kSteelPart);
            engine::Object& brick = root.world().create("Brick Look", &part);
            brick.add<engine::SpriteRenderer>(SpriteNamed(root, art::kBrickPart));
        }
        parts.push_back(part.refTo(trigger));
    }
    return parts;
}

void BuildBrick(engine::Object& root) {
    root.add<Block>(1, kBrickColour);
    root.add<WallCleanse>();
    AddWallParts(root, {art::kBrickPart, false, false});
}

void BuildSteel(engine::Object& root) {
    root.add<Block>(2, kSteelColour);
    root.add<WallCleanse>();
    auto& wall = root.add<Wall>();
    wall.isInvulnarable = true;
    wall.parts = AddWallParts(root, {art::kSteelPart, true, false});
}

void BuildSpawnPoint(engine::Object& root) {
    root.add<Block>(3, kSpawnColour);
}

void BuildBaseWall(engine::Object& root) {
    root.add<Block>(5, kBaseWallColour);
    root.add<WallCleanse>();
    auto& wall = root.add<Wall>();
    wall.parts = AddWallParts(root, {nullptr, false, true});
}

void BuildTrees(engine::Object& root) {
    root.add<Block>(6, kTreesColour);
    AddCellPicture(root, art::kTrees, "Trees");
}

void BuildWater(engine::Object& root) {
    root.add<Block>(7, kWaterColour);
    root.setTag("Water");
    root.setLayer(layers::kWater);
    root.add<engine::TriggerBox>(engine::Vec2{kCell, kCell}, engine::Vec2{kCell / 2, kCell / 2},
                                 true);
    root.add<WaterClear>();
    AddCellPicture(root, art::kWater, "Water Surface");
    engine::Object& surface = *root.child(0);
    surface.add<Water>();
    surface.add<WaterRotator>();
}

void BuildIce(engine::Object& root) {
    root.add<Block>(8, kIceColour);
    AddCellPicture(root, art::kIce, "Ice");
}

void BuildEnemyIcon(engine::Object& root) {
    root.add<engine::SpriteRenderer>(SpriteNamed(root, art::kHudEnemy));
}

}  // namespace

const std::vector<BlockEntry>& LevelBlocks() {
    static const engine::Template brick("Brick Wall", BuildBrick, {0, 0, kWallZ});
    static const engine::Template steel("Undestroyable Wall", BuildSteel, {0, 0, kWallZ});
    static const engine::Template spawn("Spawn Point", BuildSpawnPoint, {0, 0, 0});
    static const engine::Template baseWall("Base Wall", BuildBaseWall, {0, 0, kWallZ});
    static const engine::Template trees("Trees", BuildTrees, {0, 0, kTreesZ});
    static const engine::Template water("Water", BuildWater, {0, 0, kGroundZ});
    static const engine::Template ice("Ice", BuildIce, {0, 0, kGroundZ});
    static const std::vector<BlockEntry> blocks{
        {&brick, 1, kBrickColour, 0}, {&steel, 2, kSteelColour, 0},
        {&spawn, 3, kSpawnColour, 0}, {&baseWall, 5, kBaseWallColour, 0},
        {&trees, 6, kTreesColour, 0}, {&water, 7, kWaterColour, 0},
        {&ice, 8, kIceColour, 0},     {nullptr, 9, kBaseColour, 0},
    };
    return blocks;
}

const engine::Template& EnemyIconTemplate() {
    static const engine::Template icon("InterfAITank", BuildEnemyIcon);
    return icon;
}

}  // namespace game
