#include "game/player/PlayerController.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/object/Object.h"
#include "engine/render/Animator.h"
#include "engine/world/World.h"
#include "game/display/SpriteSheet.h"
#include "game/player/Joystick.h"
#include "game/player/WeaponController.h"
#include "game/world/Cells.h"
#include "game/world/Depths.h"
#include "game/world/SharedState.h"

namespace game {

namespace {

using cells::kCellSize;
constexpr float kCellsPerSecond = 4.f;

bool aligned(float coordinate) {
    return std::fmod(coordinate, kCellSize) == 0.f;
}

float cellOrigin(int index) {
    return kCellSize * static_cast<float>(index);
}

void writeFootprint(int x, int y, int code) {
    Grid& map = shared().map;
    map.set(y, x, code);
    map.set(y - 1, x, code);
    map.set(y, x + 1, code);
    map.set(y - 1, x + 1, code);
}

// The index moves to the next cell once the tank is more than 17 units into it, and back
// once it is less than 15 units into the cell below the index.
int followCoordinate(int index, float coordinate, int maxToGrow, int minToShrink) {
    if (index <= maxToGrow && coordinate - cellOrigin(index) > 17.f) ++index;
    if (static_cast<int>(std::trunc(coordinate / kCellSize)) < index && index >= minToShrink &&
        std::fmod(coordinate, kCellSize) < 15.f)
        --index;
    return index;
}

}  // namespace

// Everything in which the four directions differ, one row each.
struct PlayerWay {
    // The anchors (column X, row Y) from which a move or a slide may go on.
    struct Limits {
        static constexpr int kNone = std::numeric_limits<int>::max();
        int minX = -kNone, maxX = kNone, minY = -kNone, maxY = kNone;
        bool allow(int x, int y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
    };

    const char* name;  // as the slide's `direction` names it
    float facing;      // z of the tank's picture
    int dx, dy;        // the move along the world's axes
    // The two cells the footprint enters, as offsets from the anchor.
    int aheadX1, aheadY1, aheadX2, aheadY2;
    Limits move;                            // beyond these the move only turns the tank
    Limits slide;                           // beyond these a slide stops
    bool snapSparesFirstColumn;             // this direction's snap leaves column 0 alone
    void (PlayerController::*steerSnap)();  // snaps the cross axis when the stick picks it
    void (PlayerController::*stepSnap)();   // snaps the cross axis before each step
    void (Joystick::*click)();              // lights the stick's arrow

    bool vertical() const { return dy != 0; }
};

namespace {

using PC = PlayerController;

// In the order in which the stick is tested.
// clang-format off
const PlayerWay kWays[] = {
    // name   facing  dx  dy   cells ahead      move limits    slide limits
    //  snap spares column 0, snap when the stick picks the way, snap before a step, arrow
    {"up",         0,  0,  1,   0,  1,  1,  1,  {.maxY = 24},  {.maxX = 23, .maxY = 24},
     false, &PC::MoveLeftUnpress, &PC::MoveRightUnpress, &Joystick::UpClick},
    {"down",     180,  0, -1,   0, -2,  1, -2,  {.minY = 2},   {.maxX = 23, .minY = 3},
     false, &PC::MoveLeftUnpress, &PC::MoveRightUnpress, &Joystick::DownClick},
    {"right",     90,  1,  0,   2,  0,  2, -1,  {.maxX = 23},  {.maxX = 22, .minY = 2},
     false, &PC::MoveUPUnpress,   &PC::MoveUPUnpress,    &Joystick::RightClick},
    {"left",     270, -1,  0,  -1,  0, -1, -1,  {.minX = 1},   {.minX = 1, .minY = 2},
     true,  &PC::MoveUPUnpress,   &PC::MoveDownUnpress,  &Joystick::LeftClick},
};
// clang-format on
const PlayerWay& kUp = kWays[0];
const PlayerWay& kDown = kWays[1];
const PlayerWay& kRight = kWays[2];
const PlayerWay& kLeft = kWays[3];

// The stick picks a way when it leans more than 0.2 along it and more along it than across.
bool picks(const PlayerWay& way, float h, float v) {
    const float along =
        way.vertical() ? static_cast<float>(way.dy) * v : static_cast<float>(way.dx) * h;
    const float across = way.vertical() ? h : v;
    return along > 0.2f && along > across && along > -across;
}

const PlayerWay* wayNamed(const std::string& name) {
    for (const PlayerWay& way : kWays)
        if (name == way.name) return &way;
    return nullptr;
}

}  // namespace

PlayerController::PlayerController() {
    listenWhileEnabled(shared().OnPlayerInput,
                       [this](const std::string& button) { PlayerInputReaction(button); });
}

void PlayerController::onCreate() {
    shared().weightMapPlayer = Grid(cells::kLevelSize, cells::kLevelSize);
    weapon = object().get<WeaponController>();
    shared().permissionActions = true;
}

void PlayerController::onStart() {
    SpriteSheet** visuals[4] = {&visual1, &visual2, &visual3, &visual4};
    for (size_t i = 0; i < 4; ++i)
        if (engine::Object* child = object().child(i)) *visuals[i] = child->get<SpriteSheet>();
    player = &object();
    int level = shared().playerTankLevel;
    playerSprite = object().child(level >= 1 && level <= 4 ? static_cast<size_t>(level - 1) : 0);
    engine::Vec3 p = transform().position();
    shared().playerX = static_cast<int>(std::trunc(p.x / kCellSize));
    shared().playerY = static_cast<int>(std::trunc(p.y / kCellSize));
    if (auto* animator = object().get<engine::Animator>()) {
        animator->setBool("isLevel1", false);
        animator->setBool("isLevel" + std::to_string(level), true);
    }
    if (engine::Object* stick = world().findWithTag("Joystick"))
        joystickController = refOf(stick->get<Joystick>());
    if (!playerMoveSound) {
        if (engine::Object* sound = world().find("Sound - PlayerMove"))
            playerMoveSound = refOf(sound->get<engine::AudioSource>());
    }
}

void PlayerController::onFrame() {
    if (world().time().timeScale() == 0.f) return;
    if (shared().permissionActions) AxisControl();
    bookkeeping();
}

// The tank's cell follows its position; its footprint moves with it. The passability map
// and the clearing of the player's code left elsewhere in the grid (a respawn leaves the old
// footprint behind) read the grid as it stands between the two footprint writes. They are
// brought up to date only where the grid has changed since the last frame, which gives the
// same map as reading it whole.
void PlayerController::bookkeeping() {
    SharedState& s = shared();
    engine::Vec3 p = transform().position();
    const int x = followCoordinate(s.playerX, p.x, 23, 1);
    const int y = followCoordinate(s.playerY, p.y, 24, 2);
    if (x == s.playerX && y == s.playerY && footprintStands()) {
        // Clearing the footprint and writing it again would leave the grid as it is: the
        // map is brought up to date as if its cells had been cleared in between.
        followChanges(true);
    } else {
        writeFootprint(s.playerX, s.playerY, cells::kEmpty);
        s.playerX = x;
        s.playerY = y;
        if (passabilityKnown())
            followChanges(false);
        else
            readWholeGrid();
        writeFootprint(s.playerX, s.playerY, cells::kPlayer);
    }
    for (int dy : {0, -1})
        for (int dx : {0, 1})
            notePlayerCode(s.playerY + dy, s.playerX + dx);
}

// The tank's footprint holds the player's code, inside the grid and the map, and its cells
// are followed through the grid's notes of changes alone (their codes are not watched).
bool PlayerController::footprintStands() const {
    const SharedState& s = shared();
    if (!passabilityKnown() || s.map.watchesCode(cells::kEmpty) ||
        s.map.watchesCode(cells::kPlayer))
        return false;
    for (int dy : {0, -1})
        for (int dx : {0, 1}) {
            const int row = s.playerY + dy, column = s.playerX + dx;
            if (row < 0 || column < 0 || row >= mapHeight || column >= mapWidth ||
                !s.map.inside(row, column) || s.map.at(row, column) != cells::kPlayer)
                return false;
        }
    return true;
}

bool PlayerController::inFootprint(int row, int column) const {
    const SharedState& s = shared();
    return (row == s.playerY || row == s.playerY - 1) &&
           (column == s.playerX || column == s.playerX + 1);
}

bool PlayerController::passabilityKnown() const {
    const SharedState& s = shared();
    return passabilityRead_ && s.map.tracksChanges() && s.map.rows() >= mapHeight &&
           s.map.columns() >= mapWidth && s.weightMapPlayer.rows() == mapHeight &&
           s.weightMapPlayer.columns() == mapWidth;
}

// Where the player's code is left outside the tank's row and column, it is cleared.
bool PlayerController::clearStrayPlayerCode(int row, int column) {
    const SharedState& s = shared();
    if (row == s.playerY || column == s.playerX) return false;
    shared().map.set(row, column, cells::kEmpty);
    return true;
}

void PlayerController::readWholeGrid() {
    SharedState& s = shared();
    if (s.weightMapPlayer.rows() != mapHeight || s.weightMapPlayer.columns() != mapWidth)
        s.weightMapPlayer = Grid(mapHeight, mapWidth);
    s.map.trackChanges();
    s.map.forgetChanges();
    playerCodeCells_.clear();
    for (int i = 0; i < mapHeight; ++i) {
        for (int j = 0; j < mapWidth; ++j) {
            int code = s.map.at(i, j);
            s.weightMapPlayer.set(i, j, cells::BlocksPlayer(code) ? -2 : -1);
            if (code == cells::kPlayer && !clearStrayPlayerCode(i, j)) notePlayerCode(i, j);
        }
    }
    passabilityRead_ = true;
}

void PlayerController::followChanges(bool footprintStands) {
    SharedState& s = shared();
    const int columns = s.map.columns();
    for (int index : s.map.changedCells()) {
        const int i = index / columns, j = index % columns;
        if (i >= mapHeight || j >= mapWidth) continue;
        const int code = s.map.at(i, j);
        s.weightMapPlayer.set(i, j, cells::BlocksPlayer(code) ? -2 : -1);
        if (code == cells::kPlayer) notePlayerCode(i, j);
    }
    s.map.forgetChanges();
    // A standing footprint counts as cleared: its cells are no stray codes, and open ground.
    std::erase_if(playerCodeCells_, [&](const Cell& c) {
        if (footprintStands && inFootprint(c.row, c.column)) return true;
        return s.map.at(c.row, c.column) != cells::kPlayer || clearStrayPlayerCode(c.row, c.column);
    });
    if (!footprintStands) return;
    for (int dy : {0, -1})
        for (int dx : {0, 1})
            s.weightMapPlayer.set(s.playerY + dy, s.playerX + dx, -1);
}

void PlayerController::notePlayerCode(int row, int column) {
    if (row < 0 || column < 0 || row >= mapHeight || column >= mapWidth) return;
    for (const Cell& c : playerCodeCells_)
        if (c.row == row && c.column == column) return;
    playerCodeCells_.push_back({row, column});
}

void PlayerController::AxisControl() {
    float h = 0, v = 0;
    if (Joystick* stick = joystickController.get()) {
        h = stick->Horizontal();
        v = stick->Vertical();
    } else {
        h = world().input().axis("Horizontal");
        v = world().input().axis("Vertical");
    }
    const PlayerWay* picked = nullptr;
    for (const PlayerWay& way : kWays)
        if (picks(way, h, v)) {
            picked = &way;
            break;
        }
    if (picked) {
        (this->*picked->steerSnap)();
        move(*picked);
        if (Joystick* stick = joystickController.get()) (stick->*picked->click)();
    }
    SharedState& s = shared();
    if (picked && s.mapFPlayer.at(s.playerY, s.playerX) == cells::kIce) {
        direction = picked->name;
        randomEscalator = world().random().range(1, 7);
        s.permissionActions = false;
        if (!escalator) start(CheckMovement());
    }
    if (h == 0.f && v == 0.f) {
        StopPlaySound();
        if (anyVisualOn()) turnOffVisualisation();
        if (Joystick* stick = joystickController.get()) stick->UnClickAll();
    }
}

// ---- the four moves ----

void PlayerController::faceTowards(float zDegrees) {
    if (playerSprite) playerSprite->transform().setLocalEulerAngles({0, 180, zDegrees});
}

void PlayerController::MoveUP() {
    move(kUp);
}
void PlayerController::MoveDown() {
    move(kDown);
}
void PlayerController::MoveRight() {
    move(kRight);
}
void PlayerController::MoveLeft() {
    move(kLeft);
}

// Turns the tank, and steps unless the cells ahead are blocked and the tank has reached
// its cell: a tank short of its cell still closes up to the wall.
void PlayerController::move(const PlayerWay& way) {
    faceTowards(way.facing);
    const SharedState& s = shared();
    const int x = s.playerX, y = s.playerY;
    const Grid& passable = s.weightMapPlayer;
    const bool blocked = !way.move.allow(x, y) ||
                         passable.at(y + way.aheadY1, x + way.aheadX1) == -2 ||
                         passable.at(y + way.aheadY2, x + way.aheadX2) == -2;
    const engine::Vec3 p = transform().position();
    const float along = way.vertical() ? p.y : p.x;
    const float cell = cellOrigin(way.vertical() ? y : x);
    const bool shortOfCell = way.dx + way.dy > 0 ? along < cell : along > cell;
    if (!blocked || shortOfCell) stepAlong(way);
}

void PlayerController::MoveUPForCode() {
    stepAlong(kUp);
}
void PlayerController::MoveDownForCode() {
    stepAlong(kDown);
}
void PlayerController::MoveRightForCode() {
    stepAlong(kRight);
}
void PlayerController::MoveLeftForCode() {
    stepAlong(kLeft);
}

// One frame's move at 4 cells a second, on the grid line of the cross axis.
void PlayerController::stepAlong(const PlayerWay& way) {
    (this->*way.stepSnap)();
    const float distance = world().time().deltaTime() * kCellSize * kCellsPerSecond;
    const engine::Vec3 delta{static_cast<float>(way.dx), static_cast<float>(way.dy), 0};
    transform().translate(delta * distance, engine::Space::World);
    playSoundMove();
    turnOnVisualisation();
}

// ---- snaps ----

void PlayerController::MoveUPUnpress() {
    snapToCell(kUp);
}
void PlayerController::MoveDownUnpress() {
    snapToCell(kDown);
}
void PlayerController::MoveRightUnpress() {
    snapToCell(kRight);
}
void PlayerController::MoveLeftUnpress() {
    snapToCell(kLeft);
}

// Puts the coordinate along `way` back on the tank's cell, if it is off it.
void PlayerController::snapToCell(const PlayerWay& way) {
    const SharedState& s = shared();
    engine::Vec3 p = transform().position();
    float& coordinate = way.vertical() ? p.y : p.x;
    const int index = way.vertical() ? s.playerY : s.playerX;
    if (aligned(coordinate) || (way.snapSparesFirstColumn && index == 0)) return;
    coordinate = cellOrigin(index);
    transform().setPosition(p);
    StopPlaySound();
    turnOffVisualisation();
}

// ---- the ice slide ----

engine::Routine PlayerController::CheckMovement() {
    escalator = true;
    engine::log::debug(direction);
    SharedState& s = shared();
    const Grid& passable = s.weightMapPlayer;
    const int x = s.playerX, y = s.playerY;
    const PlayerWay* way = wayNamed(direction);
    const bool canSlide = way && way->slide.allow(x, y) &&
                          passable.at(y + way->aheadY1, x + way->aheadX1) == -1 &&
                          passable.at(y + way->aheadY2, x + way->aheadX2) == -1;
    if (canSlide) {
        const engine::Vec3 target{cellOrigin(x + way->dx), cellOrigin(y + way->dy), depth::kTank};
        start(MoveEscalator(target));
        --randomEscalator;
    } else {
        randomEscalator = 0;
        escalator = false;
        s.permissionActions = true;
    }
    co_await engine::NextFrame{};
}

engine::Routine PlayerController::MoveEscalator(engine::Vec3 coordDirection) {
    while (!engine::approxEqual(transform().position(), coordDirection)) {
        float maxStep = world().time().deltaTime() * kCellsPerSecond * kCellSize;
        transform().setPosition(
            engine::moveTowards(transform().position(), coordDirection, maxStep));
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    if (randomEscalator >= 1) {
        start(CheckMovement());
    } else {
        escalator = false;
        shared().permissionActions = true;
    }
}

// ---- fire, images, sound, tracks ----

void PlayerController::PlayerInputReaction(const std::string& inputButton) {
    if (!shared().permissionActions && !escalator) return;
    if ((inputButton == "Fire1" || inputButton == "Fire2") && weapon) weapon->Fire();
}

void PlayerController::renewPlayerSprite() {
    int level = shared().playerTankLevel;
    if (playerSprite) playerSprite->setActive(false);
    if (level < 2 || level > 4) {
        playerSprite = object().child(0);
    } else {
        playerSprite = object().child(static_cast<size_t>(level - 1));
        engine::Object* previous = object().child(static_cast<size_t>(level - 2));
        if (playerSprite && previous)
            playerSprite->transform().setLocalRotation(previous->transform().localRotation());
    }
    if (playerSprite) playerSprite->setActive(true);
}

void PlayerController::playSoundMove() {
    if (playing) return;
    if (engine::AudioSource* sound = playerMoveSound.get()) sound->play();
    playing = true;
}

void PlayerController::StopPlaySound() {
    if (!playing) return;
    if (engine::AudioSource* sound = playerMoveSound.get()) sound->pause();
    playing = false;
}

void PlayerController::turnOnVisualisation() {
    for (SpriteSheet* sheet : {visual1, visual2, visual3, visual4})
        if (sheet) sheet->setEnabled(true);
}

void PlayerController::turnOffVisualisation() {
    for (SpriteSheet* sheet : {visual1, visual2, visual3, visual4})
        if (sheet) sheet->setEnabled(false);
}

bool PlayerController::anyVisualOn() const {
    for (const SpriteSheet* sheet : {visual1, visual2, visual3, visual4})
        if (sheet && sheet->enabled()) return true;
    return false;
}

}  // namespace game
