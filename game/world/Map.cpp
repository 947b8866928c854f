/*
 * Builds the field of the level in play out of a grid of cell codes. Creation fills the shared
 * grids and their size first and starts the building routine after that, since its loops run over
 * that size. Each cell's code is looked up in the loader's block table, and a copy of the matching
 * template is filed in `allObject`, where the level teardown finds it. The building routine then
 * starts the one-second wait that ends the opening pause.
 */
#include "game/world/Map.h"

#include "engine/base/Log.h"
#include "engine/render/ui/UiButton.h"
#include "engine/world/World.h"
#include "game/world/Cells.h"
#include "game/world/Loader.h"
#include "game/world/PlacedCell.h"
#include "game/world/SharedState.h"

namespace game {

void Map::onCreate() {
    shared().gameOverState = false;
    LoadLevelGrids();
    start(CreateMap());
}

void Map::LoadLevelGrids() {
    SharedState& s = shared();
    // The player's own level wins over the loader: while one is set, no picture is fetched and
    // `currLevel` does not choose the field.
    if (s.userLevel) {
        s.map = GridOf(s.userLevel->grid);
        s.mapFPlayer = s.map;
    } else if (Loader* l = loader.get()) {
        s.map = l->GetLevelMap(s.currLevel);
        s.mapFPlayer = s.map;  // the same picture: decoded once
    } else {
        engine::log::error("the level's map has no loader: the field stays empty");
        s.map = s.mapFPlayer = Grid();
    }
    // Everything that reads the grid expects a whole level: anything else becomes an empty
    // field, so that a broken picture shows as nothing rather than a fault.
    if (s.map.rows() != cells::kLevelSize || s.map.columns() != cells::kLevelSize) {
        if (!s.map.empty())
            engine::log::error("level picture \"", Loader::PictureName(s.currLevel, s.currWorld),
                               "\" is ", s.map.columns(), " x ", s.map.rows(), ", not ",
                               cells::kLevelSize, " x ", cells::kLevelSize,
                               ": the field stays empty");
        s.map = s.mapFPlayer = Grid(cells::kLevelSize, cells::kLevelSize);
    }
    s.mapWidth = s.map.columns();
    s.mapHeight = s.map.rows();
}

// The loops never suspend, so no frame passes between the first cell and the last.
engine::Routine Map::CreateMap() {
    SharedState& s = shared();
    for (int i = 0; i < s.mapHeight; ++i)
        for (int j = 0; j < s.mapWidth; ++j)
            PlaceCell(i, j);
    start(CorPauseInter());
    if (engine::UiButton* menu = Menu.get()) menu->interactable = true;
    co_await engine::NextFrame{};
}

void Map::PlaceCell(int row, int column) {
    SharedState& s = shared();
    // The player's own levels take their templates from the loader too: without one, a filled grid
    // still places nothing.
    const BlockEntry* block = loader ? loader->BlockByMapId(s.map.at(row, column)) : nullptr;
    if (!block || !block->object) return;
    const engine::Template& tpl = *block->object;
    // The column gives x and the row gives y: row 2, column 3 lands at x = 3 * kCellSize +
    // xOffset, y = 2 * kCellSize. Depth stays the template's own.
    engine::Vec3 at{cells::kCellSize * static_cast<float>(column) + block->xOffset,
                    cells::kCellSize * static_cast<float>(row), tpl.position.z};
    engine::Object& copy = PlaceLevelObject(world(), s.allObject, tpl, at,
                                            engine::Quat::euler(tpl.euler), MapTransform.get());
    const Block* placed = copy.get<Block>();
    // The code on the copy's own Block wins over the table entry's, so the parts and the spawn
    // test below go by what was really placed.
    int code = placed ? placed->mapId : block->mapId;
    for (PlacedCell* part : copy.getAll<PlacedCell>())
        part->OnPlaced(code);
    if (code == cells::kSpawn) {
        s.spawnObjects.push_back(copy.ref());
        // Only the grid in play loses the code: `mapFPlayer` is left as it was loaded.
        s.map.set(row, column, cells::kEmpty);
    }
}

engine::Routine Map::CorPauseInter() {
    co_await engine::WaitSeconds(1);
    // Shared state outlives the scene, so both flags are written outright, whatever the previous
    // level left in them.
    shared().RandomPermission = true;
    shared().timeStop = false;
    if (engine::UiButton* pause = Pause.get()) pause->interactable = true;
}

}  // namespace game
