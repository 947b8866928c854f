#pragma once
// What the built-in player sees of the field in one frame, as a person at the screen sees
// it: the walls (a brick cell part by part), the tanks where they stand and the way they
// face, the bullets in flight and the bonus lying on the field. The tanks are read from
// their objects, not from the level grid, which loses them for seconds after every kill;
// what is wholly under trees it does not see.
//
// Geometry in world units (32 a cell, y up). A tank's point is its anchor's corner: the
// tank covers x .. x + 64 and y - 32 .. y + 32, its centre is (x + 32, y).

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/world/BonusTypes.h"
#include "game/world/Cells.h"
#include "game/world/Grid.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

class AIMovement;
class AITrigger;
class PlayerController;
class WallTrigger;

enum Direction { Up = 0, Right = 1, Down = 2, Left = 3, None = 4 };

constexpr int kDx[] = {0, 1, 0, -1};
constexpr int kDy[] = {1, 0, -1, 0};
constexpr float kCellUnits = cells::kCellSize;
constexpr float kFieldUnits = cells::kLevelSize * kCellUnits;

inline Direction Opposite(Direction d) {
    return d == None ? None : static_cast<Direction>((d + 2) % 4);
}
inline engine::Vec2 Along(Direction d) {
    return d == None ? engine::Vec2{} : engine::Vec2{float(kDx[d]), float(kDy[d])};
}

// Whole numbers of the field's coordinates, as std::floor, std::ceil and std::lround give
// them but without a call into the maths library: the bot rounds thousands of them a frame.
// A float's part past its whole number is exact, and the field's numbers are far inside
// an int.
inline int FloorOf(float v) {
    const int whole = static_cast<int>(v);  // towards zero
    return whole - (static_cast<float>(whole) > v ? 1 : 0);
}
inline int CeilOf(float v) {
    const int whole = static_cast<int>(v);
    return whole + (static_cast<float>(whole) < v ? 1 : 0);
}
inline int NearestOf(float v) {  // halves away from zero
    const int whole = static_cast<int>(v);
    const float rest = v - static_cast<float>(whole);
    return whole + (rest >= 0.5f ? 1 : 0) - (rest <= -0.5f ? 1 : 0);
}

struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
};

struct TankSight {
    engine::Vec2 at;  // the anchor's corner
    Direction facing = Down;
    engine::Vec2 velocity;  // world units a second, from the last frame
    int kind = 1;
    int health = 1;
    bool shielded = false;     // just released: bullets pass through it
    const void* id = nullptr;  // the same tank from frame to frame
    engine::Rect box() const { return {at.x, at.y - 32, 64, 64}; }
    engine::Vec2 centre() const { return {at.x + 32, at.y}; }
    Cell anchor() const {  // the nearest aligned anchor
        return {NearestOf(at.x / kCellUnits), NearestOf(at.y / kCellUnits)};
    }
};

struct BulletSight {
    engine::Vec2 at;  // its centre
    Direction heading = Down;
    float speed = 480;  // world units a second
    bool enemy = true;
};

struct BonusSight {
    engine::Vec2 at;  // where it stands: (32 column + 16, 32 row)
    Types type = Types::Base_Defense;
    engine::Rect box() const { return {at.x - 16, at.y - 32, 64, 64}; }
};

// One small number per cell of the 26 x 26 field; reads outside it give `outside`.
class CellMap {
public:
    static constexpr int kSide = cells::kLevelSize;
    explicit CellMap(int outside = 0) : outside_(outside) { cells_.fill(0); }
    static bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kSide && y < kSide; }
    int at(int x, int y) const { return Inside(x, y) ? cells_[size_t(y * kSide + x)] : outside_; }
    void set(int x, int y, int value) {
        if (Inside(x, y)) cells_[size_t(y * kSide + x)] = static_cast<uint8_t>(value);
    }
    bool operator==(const CellMap&) const = default;

private:
    std::array<uint8_t, kSide * kSide> cells_;
    int outside_;
};

// The wall parts that stand, a bit per part (bit k of a cell is part k), with every column
// and every row of parts also kept as a set of bits: a bullet's way finds its first part at
// once instead of part by part.
class WallParts {
public:
    static constexpr int kParts = 2 * cells::kLevelSize;  // parts along a side of the field
    int at(int x, int y) const { return cells_.at(x, y); }
    void set(int x, int y, int parts);
    // Bit py of column px is the part (px, py); bit px of row py the same part.
    uint64_t column(int px) const { return px >= 0 && px < kParts ? columns_[size_t(px)] : 0; }
    uint64_t row(int py) const { return py >= 0 && py < kParts ? rows_[size_t(py)] : 0; }
    bool operator==(const WallParts&) const = default;

private:
    CellMap cells_{0};
    std::array<uint64_t, kParts> columns_{};
    std::array<uint64_t, kParts> rows_{};
};

class LevelLookup;

class BotFieldView {
public:
    // Wall parts of a cell, one bit each: bit k is part k, k % 2 the right half, k / 2 the
    // upper half.
    static constexpr int kAllParts = 0xF;

    BotFieldView() = default;  // an empty field, steel all round it, nothing on it
    // The walls as the grid tells them (tanks left out), every wall cell whole: for tests
    // and for a field without objects.
    explicit BotFieldView(const Grid& map);
    // The field as the world shows it now; `previous` gives the tanks' speeds.
    static BotFieldView See(engine::World& world, LevelLookup& level, const BotFieldView* previous,
                            float frameTime);
    // The same into `view`, whose lists keep their room (the bot sees every frame).
    static void See(BotFieldView& view, engine::World& world, LevelLookup& level,
                    const BotFieldView* previous, float frameTime);

    // The cell's code without tanks; outside the field, steel.
    int code(int x, int y) const { return terrain_.at(x, y); }
    // Standing parts of a wall cell (brick, steel, base wall).
    int parts(int x, int y) const { return parts_.at(x, y); }
    // Its parts resist bullets (steel, or a fortified base wall).
    bool steelParts(int x, int y) const { return steel_.at(x, y) != 0; }
    void setParts(int x, int y, int parts);
    const WallParts& partsMap() const { return parts_; }
    // What a bullet's way depends on (the ground, the standing parts, which resist) is the
    // same in both views: at once when both have the walls the level lookup made at one
    // time.
    bool SameWallsAs(const BotFieldView& other) const {
        if (wallsMade_ != 0 && wallsMade_ == other.wallsMade_) return true;
        return parts_ == other.parts_ && terrain_ == other.terrain_ && steel_ == other.steel_;
    }
    void CopyWallsFrom(const BotFieldView& other) {
        terrain_ = other.terrain_;
        parts_ = other.parts_;
        steel_ = other.steel_;
        wallsMade_ = other.wallsMade_;
    }
    // A tank anchored there would slide.
    bool iceUnder(int x, int y) const { return loaded_.at(x, y) == 8; }
    const CellMap& loadedMap() const { return loaded_; }
    // The walls and the level as loaded by number, as the level lookup made them: two
    // views with the same number other than 0 have the same (and so the same drivable
    // places); 0 for a view made or changed otherwise.
    uint64_t wallsMade() const { return wallsMade_; }
    uint64_t loadedMade() const { return loadedMade_; }
    // A 2 x 2 tank may stand on the anchor: empty ground, trees or ice under all four cells.
    bool drivable(Cell anchor) const {
        return anchor.x >= 0 && anchor.x <= 24 && anchor.y >= 1 && anchor.y <= 25 &&
               drivable_.at(anchor.x, anchor.y) != 0;
    }
    const CellMap& drivableMap() const { return drivable_; }
    // Trees are drawn over tanks and bullets: what is wholly under them is out of sight.
    bool UnderTrees(const engine::Rect& box) const;

    std::vector<TankSight> enemies;
    std::vector<BulletSight> bullets;
    std::optional<BonusSight> bonus;

    // The player's own tank.
    bool present = false;
    TankSight me;
    Cell myCell;  // the anchor the game counts the tank at
    int tankLevel = 1;
    bool canSteer = false;
    int myBulletsInFlight = 0;

private:
    friend class LevelLookup;
    struct Tracked {
        const engine::Object* id = nullptr;
        engine::Vec2 at;
    };
    bool OpenUnder(Cell anchor) const;  // what drivable() tells, from the terrain
    void MarkDrivableAround(int x, int y);
    void StartFrom(const BotFieldView& walls);  // the walls as they stand, nothing seen yet
    void SeeWalls(const LevelLookup& level);    // the ground's walls as their objects stand
    // From the objects the world files under the tags "Enemy", "Bullet", "Bonus", "Player".
    void SeeTanks(LevelLookup& level, const std::vector<engine::Object*>& tagged,
                  const BotFieldView* previous, float frameTime);
    void SeeBullets(const std::vector<engine::Object*>& tagged);
    void SeeBonus(const std::vector<engine::Object*>& tagged);
    void SeeMe(engine::Object* player, const PlayerController* controller);

    // The walls as the level lookup made them, numbered from 1 each time any lookup makes
    // them; 0 for walls made or changed otherwise.
    uint64_t wallsMade_ = 0;
    CellMap terrain_{2};
    WallParts parts_;
    CellMap steel_{1};
    CellMap loaded_{0};  // the level as loaded: where the ice is
    uint64_t loadedMade_ = 0;
    CellMap drivable_{0};           // per anchor: drivable()
    std::vector<Tracked> tracked_;  // the enemies' objects, for the next frame's speeds
};

// What stays put in a level, looked up once per level: the wall cell objects by cell (from
// the shared list of the objects built from the grid), the level as loaded, the lists of
// the tanks, bullets and bonuses as the world files them by tag, and the view of the grid
// as it stood last (rebuilt only when a cell changes).
class LevelLookup {
public:
    void Refresh(engine::World& world);
    const CellMap& loaded() const { return loaded_; }
    uint64_t loadedMade() const { return loadedMade_; }  // numbered as the walls are
    // The parts of the cell's wall that stand (bit k for part k), and whether they resist
    // bullets; nothing if the cell has no wall object.
    std::optional<int> Standing(int x, int y, bool& resist) const;
    // The grid's walls whole, and the cells that hold a wall there.
    const BotFieldView& ground() const { return ground_; }
    // The ground with the wall parts that stand, and the walls that resist bullets.
    const BotFieldView& walls() const { return walls_; }
    const std::vector<int>& wallCells() const { return wallCells_; }

    struct Tagged {
        const std::vector<engine::Object*>* enemies = nullptr;
        const std::vector<engine::Object*>* bullets = nullptr;
        const std::vector<engine::Object*>* bonuses = nullptr;
        const std::vector<engine::Object*>* players = nullptr;
    };
    const Tagged& tagged() const { return tagged_; }

    // An enemy tank's body and movement, found once per tank.
    struct KnownTank;
    struct Tank {
        AITrigger* body = nullptr;
        AIMovement* movement = nullptr;
        KnownTank* known = nullptr;  // what is kept of it, until the next TankOf()
    };
    // `listed`: its place in the list of enemies, where it mostly stays from frame to frame.
    Tank TankOf(engine::Object& enemy, size_t listed);
    // The way its movement faces: read again only when its picture has turned.
    static int FacingOf(const Tank& tank);
    // The player's tank's controller, found once per tank.
    const PlayerController* ControllerOf(engine::Object& player);

private:
    struct WallCell {
        engine::Ref<engine::Object> cell;
        std::array<engine::Ref<engine::Object>, 4> parts;
        engine::Ref<WallTrigger> first;  // a base wall's parts turn to steel and back
    };
    void FindWalls();
    void ReadStanding();  // the standing parts of every cell, again if anything switched
    // The grid's cells followed into `cells_`; true when but for the tanks they are still
    // those of `ground_`.
    bool FollowGrid(const Grid& map);
    bool SameCells(const Grid& map) const;  // the grid's cells over the field are `cells_`
    void SeeGrid(const Grid& map);
    bool ResistChanged() const;  // a base wall has turned to steel or back

    bool looked_ = false;
    size_t listed_ = 0;
    engine::Ref<engine::Object> first_;
    std::vector<WallCell> byCell_;
    std::vector<size_t> withWall_;  // the cells with a wall object
    // What Standing() tells of each cell, read again only when an object of the world was
    // switched on or off or went (the world's activity version moved) or the cells were
    // found again, and then only for the cells whose own tree changed (a part switched or
    // gone): the walls stand still nearly every frame. A base wall turns to steel
    // and back without switching, so whether a cell resists is read from its first part,
    // which lives as long as the version holds.
    struct Seen {
        int standing = -1;  // -1: no wall object
        const WallTrigger* first = nullptr;
        uint64_t tree = 0;  // the cell's tree version when it was read
    };
    std::vector<Seen> seen_;
    uint64_t seenVersion_ = 0;
    bool seenValid_ = false;
    bool foundAgain_ = false;  // the cells were found again since `seen_` was last read
    CellMap loaded_;
    uint64_t loadedMade_ = 0;
    const engine::World* world_ = nullptr;
    Tagged tagged_;
    bool gridSeen_ = false;
    int gridRows_ = 0, gridColumns_ = 0;
    // The grid's cells over the field as they stood last (0 where the grid has none).
    std::array<int, size_t(cells::kLevelSize* cells::kLevelSize)> cells_{};
    BotFieldView ground_;
    std::vector<int> wallCells_;  // y * side + x
    // `walls_` is made again only when the ground or what stands of it changed, or a wall
    // turned to steel or back: `resists_` is whether each base wall cell's first part in
    // `firsts_` resisted then.
    BotFieldView walls_;
    bool wallsValid_ = false;
    std::vector<const WallTrigger*> firsts_;
    std::vector<uint8_t> resists_;

public:
    struct KnownTank {
        engine::Ref<engine::Object> object;
        engine::Ref<AITrigger> body;
        engine::Ref<AIMovement> movement;
        // The picture and its turn when its facing was last read, and that facing.
        const engine::Object* sprite = nullptr;
        engine::Quat turn;
        int facing = -1;
    };

private:
    std::vector<KnownTank> tanks_;
    std::vector<size_t> placeOfListed_;  // in `tanks_`, of the enemy last found at that place
    engine::Ref<engine::Object> player_;
    engine::Ref<PlayerController> controller_;
};

}  // namespace game
