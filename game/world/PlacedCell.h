#pragma once
// A component of a cell template that has its own business when the level's map puts a
// copy on the field: the map tells it the cell's code, and it files itself where its
// subsystem wants it (a base wall joins the walls that fortification rebuilds).

namespace game {

class PlacedCell {
public:
    virtual void OnPlaced(int code) = 0;

protected:
    ~PlacedCell() = default;
};

}  // namespace game
