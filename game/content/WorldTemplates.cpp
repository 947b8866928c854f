/*
 * Describes how each kind of level cell is put together. A Build function receives an empty root
 * and gives it a marker with the cell's code, then the behaviours, contact boxes and child
 * pictures of its kind; walls share AddWallParts, and the cells with one picture share
 * AddCellPicture. LevelBlocks wraps these functions in templates and lists them by code and
 * picture colour, and the enemy icon has a template of its own. The templates are made once, on
 * the first call, and live to the end of the program, so pointers to them may be kept.
 */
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
#include "game/display/CachedLayers.h"
#include "game/world/Cells.h"
#include "game/world/Depths.h"

namespace game {

namespace {

using cells::kCellSize;
// Half a cell's side: two by two parts fill the 32 x 32 cell, so this has to change together with
// kCellSize.
constexpr float kPart = 16.f;

// The marker of a cell template: its code, with the code's colour in the level pictures.
void MarkCell(engine::Object& root, int code) {
    // LevelBlocks takes its colour from the same function, so a built cell and its table entry
    // agree.
    root.add<Block>(code, PictureColour(code));
}

const engine::Sprite* SpriteNamed(engine::Object& o, const char* name) {
    return o.world().graphics().sprite(name);
}

// A picture filling the whole cell, on a child at the cell's centre.
void AddCellPicture(engine::Object& root, const char* sprite, const char* childName,
                    int cachedLayer) {
    engine::Object& picture = root.world().create(childName, &root);
    picture.transform().setLocalPosition({kCellSize / 2, kCellSize / 2, 0});
    picture.add<engine::SpriteRenderer>(SpriteNamed(root, sprite)).cachedLayer = cachedLayer;
}

// What sets the three kinds of wall apart: brick and steel bring a picture of their own, while a
// base part comes without one and gets two looks in AddWallParts.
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
        // The remainder picks the column and the quotient the row: k = 0 to 3 gives (8, 8), (24,
        // 8), (8, 24) and (24, 24), the parts' middles measured from the cell's corner.
        part.transform().setLocalPosition({kPart / 2 + kPart * static_cast<float>(k % 2),
                                           kPart / 2 + kPart * static_cast<float>(k / 2), 0});
        auto& renderer = part.add<engine::SpriteRenderer>(
            look.sprite ? SpriteNamed(root, look.sprite) : nullptr);
        renderer.sortingOrder = 1;  // a base part's steel look covers its brick look
        renderer.cachedLayer = cached::kTerrain;
        part.add<engine::TriggerBox>(engine::Vec2{kPart, kPart}, engine::Vec2{}, true);
        auto& trigger = part.add<WallTrigger>();
        trigger.isInvulnarable = look.invulnerable;
        trigger.isBase = look.base;
        if (look.base) {
            // The steel picture is only handed over here: the part's own renderer starts empty, so
            // the brick child, lying at the same spot, is what shows at first.
            trigger.steelSprite = SpriteNamed(root, art::kSteelPart);
            engine::Object& brick = root.world().create("Brick Look", &part);
            brick.add<engine::SpriteRenderer>(SpriteNamed(root, art::kBrickPart)).cachedLayer =
                cached::kTerrain;
        }
        // The list keeps the order of k: bottom left, bottom right, top left, top right.
        parts.push_back(part.refTo(trigger));
    }
    return parts;
}

void BuildBrick(engine::Object& root) {
    MarkCell(root, cells::kBrick);
    root.add<WallCleanse>();
    // The list is dropped: a brick cell has no Wall to hold its parts, unlike steel and base
    // walls.
    AddWallParts(root, {art::kBrickPart, false, false});
}

void BuildSteel(engine::Object& root) {
    MarkCell(root, cells::kSteel);
    root.add<WallCleanse>();
    auto& wall = root.add<Wall>();
    // Steel is marked twice, on the wall as a whole and, through the look, on each of its parts.
    wall.isInvulnarable = true;
    wall.parts = AddWallParts(root, {art::kSteelPart, true, false});
}

void BuildSpawnPoint(engine::Object& root) {
    // The marker is all there is: a spawn point shows nothing and has no contact box.
    MarkCell(root, cells::kSpawn);
}

void BuildBaseWall(engine::Object& root) {
    MarkCell(root, cells::kBaseWall);
    root.add<WallCleanse>();
    auto& wall = root.add<Wall>();
    wall.parts = AddWallParts(root, {nullptr, false, true});
}

void BuildTrees(engine::Object& root) {
    MarkCell(root, cells::kTrees);
    AddCellPicture(root, art::kTrees, "Trees", cached::kTrees);
}

void BuildWater(engine::Object& root) {
    MarkCell(root, cells::kWater);
    root.setTag("Water");
    root.setLayer(layers::kWater);
    // The root stands at the cell's corner, so the box is shifted by half a cell to cover it; a
    // wall part's box needs no shift, as the part stands at its own middle.
    root.add<engine::TriggerBox>(engine::Vec2{kCellSize, kCellSize},
                                 engine::Vec2{kCellSize / 2, kCellSize / 2}, true);
    root.add<WaterClear>();
    AddCellPicture(root, art::kWater, "Water Surface", 0);  // it scrolls on every frame
    // The picture just added is taken as the root's first child, so no other child may be created
    // before it. The two components go on the picture, while the box, tag and layer stay on the
    // root.
    engine::Object& surface = *root.child(0);
    surface.add<Water>();
    surface.add<WaterRotator>();
}

void BuildIce(engine::Object& root) {
    MarkCell(root, cells::kIce);
    AddCellPicture(root, art::kIce, "Ice", cached::kTerrain);
}

void BuildEnemyIcon(engine::Object& root) {
    // The icon is no level cell, so it gets no marker; it is cached with the console because it
    // sits on the side panel.
    root.add<engine::SpriteRenderer>(SpriteNamed(root, art::kHudEnemy)).cachedLayer =
        cached::kConsole;
}

}  // namespace

const std::vector<BlockEntry>& LevelBlocks() {
    static const engine::Template brick("Brick Wall", BuildBrick, {0, 0, depth::kWall});
    static const engine::Template steel("Undestroyable Wall", BuildSteel, {0, 0, depth::kWall});
    static const engine::Template spawn("Spawn Point", BuildSpawnPoint, {0, 0, 0});
    static const engine::Template baseWall("Base Wall", BuildBaseWall, {0, 0, depth::kWall});
    static const engine::Template trees("Trees", BuildTrees, {0, 0, depth::kTrees});
    static const engine::Template water("Water", BuildWater, {0, 0, depth::kGround});
    static const engine::Template ice("Ice", BuildIce, {0, 0, depth::kGround});
    auto entry = [](const engine::Template* t, int code) {
        return BlockEntry{t, code, PictureColour(code), 0};
    };
    // The table points at the statics above, which is why they are not plain locals. The base's
    // code has a null template: its colour is listed, but whoever walks the table must test the
    // pointer before building.
    static const std::vector<BlockEntry> blocks{
        entry(&brick, cells::kBrick), entry(&steel, cells::kSteel),
        entry(&spawn, cells::kSpawn), entry(&baseWall, cells::kBaseWall),
        entry(&trees, cells::kTrees), entry(&water, cells::kWater),
        entry(&ice, cells::kIce),     entry(nullptr, cells::kBase),
    };
    return blocks;
}

const engine::Template& EnemyIconTemplate() {
    static const engine::Template icon("InterfAITank", BuildEnemyIcon);
    return icon;
}

}  // namespace game
