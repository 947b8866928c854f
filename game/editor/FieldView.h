#pragma once
// The field of the construction mode, drawn with the game's own tiles, one picture a cell,
// at the level screen's scale: the enemies' spawn points, the player's start and the base
// over their fixed cells with a lock on each, the ground that no tank can reach shaded,
// a spawn point from which no tank can reach the base marked, and the cursor of the
// keyboard and the pad. It also finds the cell under a point of the screen.

#include <array>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"
#include "game/world/LevelChecker.h"

namespace engine {
class Camera;
class Object;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace game {

class FieldView : public engine::Component {
public:
    // The pictures it draws with, set by the screen that holds it.
    struct Looks {
        const engine::Sprite* ground = nullptr;  // also under trees
        const engine::Sprite* brick = nullptr;   // also the base's walls
        const engine::Sprite* steel = nullptr;
        const engine::Sprite* water = nullptr;
        const engine::Sprite* ice = nullptr;
        const engine::Sprite* trees = nullptr;
        const engine::Sprite* shade = nullptr;
        const engine::Sprite* cursor = nullptr;
        const engine::Sprite* blocked = nullptr;  // two cells by two
        const engine::Sprite* lock = nullptr;
        const engine::Sprite* base = nullptr;    // two cells by two
        const engine::Sprite* enemy = nullptr;   // two cells by two
        const engine::Sprite* player = nullptr;  // two cells by two
    };
    Looks looks;
    engine::Ref<engine::Camera> camera;  // the one that shows the field

    // Builds the cells under its object, which stands at the field's lower left corner.
    void onCreate() override;

    // The spawn points that cannot reach the base, in the order of LevelChecker::kSpawns.
    using Blocked = std::array<bool, 3>;
    void Show(const LevelGrid& grid, const LevelChecker::CellFlags& reached,
              const Blocked& blocked);
    void ShowCursor(CellPos at, bool shown);

    // The cell under a point of the screen (pixels, origin at the bottom left), if the
    // point is over the field.
    std::optional<CellPos> CellAt(engine::Vec2 screen) const;
    // The middle of a cell on the screen, in pixels: where a tap paints that cell.
    engine::Vec2 ScreenPointOf(CellPos cell) const;

private:
    struct CellPictures {
        engine::Ref<engine::SpriteRenderer> tile, under, shade;
    };
    engine::SpriteRenderer& Picture(const char* name, const engine::Sprite* sprite, engine::Vec2 at,
                                    float depth);
    void AddFixedPieces();

    std::vector<CellPictures> cells_;  // row * 26 + column
    std::array<engine::Ref<engine::SpriteRenderer>, 3> blocked_;
    engine::Ref<engine::SpriteRenderer> cursor_;
};

}  // namespace game
