#include "game/player/PlayerController.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/object/Object.h"
#include "engine/render/Animator.h"
#include "engine/world/World.h"
#include "game/display/SpriteSheet.h"
#include "game/player/Joystick.h"
#include "game/player/WeaponController.h"
#include "game/world/SharedState.h"

namespace game {

namespace {

constexpr float kCell = 32.f;
constexpr float kCellsPerSecond = 4.f;
constexpr float kTankZ = 30.f;

// Cells the player's tank may not enter.
bool blocksPlayer(int code) {
    switch (code) {
        case 1:
        case 2:
        case 3:
        case 5:
        case 7:
        case 9:
        case 11:
            return true;
        default:
            return false;
    }
}

bool aligned(float coordinate) {
    return std::fmod(coordinate, kCell) == 0.f;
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
    if (index <= maxToGrow && coordinate - kCell * static_cast<float>(index) > 17.f) ++index;
    if (static_cast<int>(std::trunc(coordinate / kCell)) < index && index >= minToShrink &&
        std::fmod(coordinate, kCell) < 15.f)
        --index;
    return index;
}

}  // namespace

PlayerController::PlayerController() {
    listenWhileEnabled(shared().OnPlayerInput,
                       [this](const std::string& button) { PlayerInputReaction(button); });
}

void PlayerController::onCreate() {
    shared().weightMapPlayer = Grid(26, 26);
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
    shared().playerX = static_cast<int>(std::trunc(p.x / kCell));
    shared().playerY = static_cast<int>(std::trunc(p.y / kCell));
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

void PlayerController::bookkeeping() {
    SharedState& s = shared();
    writeFootprint(s.playerX, s.playerY, 0);
    engine::Vec3 p = transform().position();
    s.playerX = followCoordinate(s.playerX, p.x, 23, 1);
    s.playerY = followCoordinate(s.playerY, p.y, 24, 2);
    if (s.weightMapPlayer.rows() != mapHeight || s.weightMapPlayer.columns() != mapWidth)
        s.weightMapPlayer = Grid(mapHeight, mapWidth);
    for (int i = 0; i < mapHeight; ++i) {
        for (int j = 0; j < mapWidth; ++j) {
            int code = s.map.at(i, j);
            s.weightMapPlayer.set(i, j, blocksPlayer(code) ? -2 : -1);
            if (code == 4 && i != s.playerY && j != s.playerX) s.map.set(i, j, 0);
        }
    }
    writeFootprint(s.playerX, s.playerY, 4);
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
    const char* picked = nullptr;
    if (v > 0.2f && v > h && v > -h) {
        MoveLeftUnpress();
        MoveUP();
        if (Joystick* stick = joystickController.get()) stick->UpClick();
        picked = "up";
    } else if (v < -0.2f && h < -v && v < h) {
        MoveLeftUnpress();
        MoveDown();
        if (Joystick* stick = joystickController.get()) stick->DownClick();
        picked = "down";
    } else if (h > 0.2f && h > v && h > -v) {
        MoveUPUnpress();
        MoveRight();
        if (Joystick* stick = joystickController.get()) stick->RightClick();
        picked = "right";
    } else if (h < -0.2f && v < -h && v > h) {
        MoveUPUnpress();
        MoveLeft();
        if (Joystick* stick = joystickController.get()) stick->LeftClick();
        picked = "left";
    }
    SharedState& s = shared();
    if (picked && s.mapFPlayer.at(s.playerY, s.playerX) == 8) {
        direction = picked;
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
    faceTowards(0);
    const SharedState& s = shared();
    int x = s.playerX, y = s.playerY;
    bool blocked =
        y > 24 || s.weightMapPlayer.at(y + 1, x + 1) == -2 || s.weightMapPlayer.at(y + 1, x) == -2;
    if (!blocked || transform().position().y < kCell * static_cast<float>(y)) MoveUPForCode();
}

void PlayerController::MoveDown() {
    faceTowards(180);
    const SharedState& s = shared();
    int x = s.playerX, y = s.playerY;
    bool blocked =
        y < 2 || s.weightMapPlayer.at(y - 2, x) == -2 || s.weightMapPlayer.at(y - 2, x + 1) == -2;
    if (!blocked || transform().position().y > kCell * static_cast<float>(y)) MoveDownForCode();
}

void PlayerController::MoveRight() {
    faceTowards(90);
    const SharedState& s = shared();
    int x = s.playerX, y = s.playerY;
    bool blocked =
        x > 23 || s.weightMapPlayer.at(y, x + 2) == -2 || s.weightMapPlayer.at(y - 1, x + 2) == -2;
    if (!blocked || transform().position().x < kCell * static_cast<float>(x)) MoveRightForCode();
}

void PlayerController::MoveLeft() {
    faceTowards(270);
    const SharedState& s = shared();
    int x = s.playerX, y = s.playerY;
    bool blocked =
        x < 1 || s.weightMapPlayer.at(y, x - 1) == -2 || s.weightMapPlayer.at(y - 1, x - 1) == -2;
    if (!blocked || transform().position().x > kCell * static_cast<float>(x)) MoveLeftForCode();
}

void PlayerController::step(engine::Vec3 delta) {
    float distance = world().time().deltaTime() * kCell * kCellsPerSecond;
    transform().translate(delta * distance, engine::Space::World);
    playSoundMove();
    turnOnVisualisation();
}

void PlayerController::MoveUPForCode() {
    MoveRightUnpress();
    step({0, 1, 0});
}

void PlayerController::MoveDownForCode() {
    MoveRightUnpress();
    step({0, -1, 0});
}

void PlayerController::MoveRightForCode() {
    MoveUPUnpress();
    step({1, 0, 0});
}

void PlayerController::MoveLeftForCode() {
    MoveDownUnpress();
    step({-1, 0, 0});
}

// ---- snaps ----

void PlayerController::afterSnap() {
    StopPlaySound();
    turnOffVisualisation();
}

void PlayerController::MoveLeftUnpress() {
    engine::Vec3 p = transform().position();
    if (aligned(p.x) || shared().playerX == 0) return;
    transform().setPosition({kCell * static_cast<float>(shared().playerX), p.y, p.z});
    afterSnap();
}

void PlayerController::MoveRightUnpress() {
    engine::Vec3 p = transform().position();
    if (aligned(p.x)) return;
    transform().setPosition({kCell * static_cast<float>(shared().playerX), p.y, p.z});
    afterSnap();
}

void PlayerController::MoveUPUnpress() {
    engine::Vec3 p = transform().position();
    if (aligned(p.y)) return;
    transform().setPosition({p.x, kCell * static_cast<float>(shared().playerY), p.z});
    afterSnap();
}

void PlayerController::MoveDownUnpress() {
    MoveUPUnpress();
}

// ---- the ice slide ----

engine::Routine PlayerController::CheckMovement() {
    escalator = true;
    engine::log::debug(direction);
    SharedState& s = shared();
    const Grid& wm = s.weightMapPlayer;
    int x = s.playerX, y = s.playerY;
    auto isFree = [&wm](int row, int column) { return wm.at(row, column) == -1; };
    auto cell = [](int column, int row) {
        return engine::Vec3{kCell * static_cast<float>(column), kCell * static_cast<float>(row),
                            kTankZ};
    };
    bool canSlide = false;
    engine::Vec3 target;
    if (direction == "up") {
        canSlide = y + 1 <= 25 && x + 1 <= 24 && isFree(y + 1, x) && isFree(y + 1, x + 1);
        target = cell(x, y + 1);
    } else if (direction == "down") {
        canSlide = y - 2 >= 1 && x + 1 <= 24 && isFree(y - 2, x) && isFree(y - 2, x + 1);
        target = cell(x, y - 1);
    } else if (direction == "right") {
        canSlide = y - 1 >= 1 && x + 2 <= 24 && isFree(y, x + 2) && isFree(y - 1, x + 2);
        target = cell(x + 1, y);
    } else if (direction == "left") {
        canSlide = x - 1 >= 0 && y - 1 >= 1 && isFree(y, x - 1) && isFree(y - 1, x - 1);
        target = cell(x - 1, y);
    }
    if (canSlide) {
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
        float maxStep = world().time().deltaTime() * kCellsPerSecond * kCell;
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
