#pragma once
// Foresight for the built-in player: where its tank will be if the stick is held one way
// (it moves the way the tank's controller moves it: a turn first snaps the other axis to
// the cell the tank is counted in, a step is 4 cells a second, walls and water stop it),
// and whether an enemy bullet now in flight hits it on the way.

#include <cstring>
#include <vector>

#include "game/autoplay/BotFieldView.h"

namespace game {

class TankMotion {
public:
    static constexpr float kFrame = 1.f / 60;

    explicit TankMotion(const BotFieldView& view) : at_(view.me.at), cell_(view.myCell) {}
    TankMotion(engine::Vec2 at, Cell cell) : at_(at), cell_(cell) {}

    // One frame with the stick held towards `d` (None: let go).
    void Step(const BotFieldView& view, Direction d);
    engine::Vec2 at() const { return at_; }
    Cell cell() const { return cell_; }
    engine::Rect box() const { return {at_.x, at_.y - 32, 64, 64}; }
    // Bit for bit where `other` is, counted in the same cell.
    bool Same(const TankMotion& other) const {
        return std::memcmp(&at_, &other.at_, sizeof at_) == 0 && cell_ == other.cell_;
    }

    // The enemy bullets in flight, each with how far it flies before something stops it.
    struct Flight {
        engine::Vec2 at, along;
        float speed, reach;
    };
    static void EnemyFlights(const BotFieldView& view, std::vector<Flight>& flights);

    // The seconds until the first enemy bullet hits the tank with the stick held towards
    // `hold` for `seconds`, or a negative number if none does.
    static float FirstHit(const BotFieldView& view, Direction hold, float seconds);
    // The same for the bullets' flights found already.
    static float FirstHit(const BotFieldView& view, const std::vector<Flight>& flights,
                          Direction hold, float seconds);

private:
    bool Blocked(const BotFieldView& view, Direction d) const;

    engine::Vec2 at_;
    Cell cell_;
};

}  // namespace game
