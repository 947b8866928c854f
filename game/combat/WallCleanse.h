#pragma once
// On a wall cell object: counts the cell's standing parts and clears the cell from the
// level grid when the last one falls.

#include "engine/object/Component.h"

namespace game {

class WallCleanse : public engine::Component {
public:
    int wallsAlive = 4;

    void Cleanse();              // the cell is gone: 0 in the grid, the object inactive
    void SetPositionOnMatrix();  // the cell is a base wall again: 5 in the grid
};

}  // namespace game
