#pragma once
// Moves the player's tank over the level grid: reads the stick, turns, moves at 4 cells a
// second, snaps to the grid, stops at walls and water, slides on ice, and writes the tank's
// cell, its footprint and the player's passability map into the shared state.

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"
#include "game/combat/Shieldable.h"
#include "game/world/Cells.h"

namespace engine {
class AudioSource;
}

namespace game {

class WeaponController;
class Joystick;
class SpriteSheet;
struct PlayerWay;  // one row of the direction table

class PlayerController : public engine::Component, public Shieldable {
public:
    PlayerController();
    engine::Object* player = nullptr;        // the tank itself: the thing that moves
    engine::Object* playerSprite = nullptr;  // the image of the current tank level
    WeaponController* weapon = nullptr;
    bool invul = false;                 // shielded: enemy bullets do no harm
    int mapHeight = cells::kLevelSize;  // the part of the grid the passability map covers
    int mapWidth = cells::kLevelSize;
    engine::Ref<engine::AudioSource> playerMoveSound;  // the engine noise while moving
    bool playing = false;                              // that noise is playing
    bool escalator = false;                            // an ice slide is under way
    engine::Ref<Joystick> joystickController;
    int randomEscalator = 0;         // cells still to slide
    std::string direction;           // of the slide: "up", "down", "right" or "left"
    SpriteSheet* visual1 = nullptr;  // the track animations of the four tank images
    SpriteSheet* visual2 = nullptr;
    SpriteSheet* visual3 = nullptr;
    SpriteSheet* visual4 = nullptr;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void AxisControl();
    void MoveUP();
    void MoveDown();
    void MoveRight();
    void MoveLeft();
    void MoveUPForCode();
    void MoveDownForCode();
    void MoveRightForCode();
    void MoveLeftForCode();
    void MoveUPUnpress();
    void MoveDownUnpress();
    void MoveRightUnpress();
    void MoveLeftUnpress();
    engine::Routine CheckMovement();
    engine::Routine MoveEscalator(engine::Vec3 coordDirection);

    void PlayerInputReaction(const std::string& inputButton);
    void renewPlayerSprite();  // shows the image of the new tank level
    void playSoundMove();
    void StopPlaySound();
    void turnOnVisualisation();
    void turnOffVisualisation();

    bool IsShielded() const override { return invul; }

private:
    struct Cell {
        int row, column;
    };
    void bookkeeping();
    bool passabilityKnown() const;
    void readWholeGrid();
    // The map where the grid changed; `footprintStands`: the tank's footprint was left
    // standing rather than cleared and written again.
    void followChanges(bool footprintStands);
    bool footprintStands() const;
    bool inFootprint(int row, int column) const;
    bool clearStrayPlayerCode(int row, int column);
    void notePlayerCode(int row, int column);
    void faceTowards(float zDegrees);
    void move(const PlayerWay& way);
    void stepAlong(const PlayerWay& way);
    void snapToCell(const PlayerWay& way);
    bool anyVisualOn() const;

    bool passabilityRead_ = false;       // the map has been read whole since this tank came
    std::vector<Cell> playerCodeCells_;  // the cells of the grid that held the player's code
};

}  // namespace game
