#include "game/Game.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace game {

void Install(engine::World& world) {
    for (int index : {0, 3, 1, 2}) world.scenes().add(index, {"scene " + std::to_string(index), nullptr});
}

int OpenScene(std::optional<int> worldNumber, std::optional<int>) { return worldNumber ? 2 : 0; }

Outcome LevelOutcome(engine::World&) { return Outcome::Running; }

Snapshot TakeSnapshot(engine::World&) { return {}; }

namespace {
class IdleAutoplay : public Autoplay {
public:
    void fill(engine::InputFrame&) override {}
};
}  // namespace

std::unique_ptr<Autoplay> MakeAutoplay(engine::World&) { return std::make_unique<IdleAutoplay>(); }

}  // namespace game
