/*
 * Resets the shared state, files level objects in its lists and tears them down again. An object
 * placed through these functions goes into a list at once, and the teardown walks those lists, so
 * an object filed nowhere is not reached by it. Destruction comes first and clearing second,
 * because the lists are the way to the objects.
 */
#include "game/world/SharedState.h"

#include "engine/object/Object.h"
#include "engine/world/World.h"

namespace game {

void ResetSharedState() {
    // Taken out first, because the assignment below overwrites the whole state, this field
    // included.
    float aspect = shared().Aspect;
    shared() = SharedState{};
    shared().Aspect = aspect;
}

void ResetLevelCounters() {
    SharedState& s = shared();
    s.aiCount = 20;
    s.AIalreadySpawned = 0;
    s.AIAlive = 0;
    s.FirstAIDead = s.SecondAIDead = s.ThirdAIDead = s.FourthAIDead = 0;
}

namespace {
// Entries whose objects are already gone are skipped.
void destroyAll(const ObjectList& list) {
    for (const auto& ref : list)
        if (engine::Object* o = ref.get()) o->world().destroy(*o);
}
}  // namespace

void DestroyLevelObjects() {
    SharedState& s = shared();
    // Spawn points come up twice in this teardown: the map files them in `allObject` and in
    // `spawnObjects`.
    destroyAll(s.allObject);
    destroyAll(s.sadasd);
    destroyAll(s.blowList);
    destroyAll(s.tanks);
    destroyAll(s.spawnObjects);
    destroyAll(s.InterfaceAIList);
    destroyAll(s.bullets);
    destroyAll(s.bonusSpawned);
    // These entries refer to Wall components, not objects, so each wall is destroyed through its
    // owner.
    for (const auto& wall : s.baseTexture)
        if (engine::Object* o = wall.owner()) o->world().destroy(*o);
    s.baseTexture.clear();
    s.bonusSpawned.clear();
    s.bullets.clear();
    s.InterfaceAIList.clear();
    s.spawnObjects.clear();
    s.allObject.clear();
    s.sadasd.clear();
    s.blowList.clear();
    s.tanks.clear();
    // The player's bullets went with the level: none is in flight any more. Left standing,
    // the count would limit a level-3 tank's fire in the next level.
    s.BulletsFromPlayer = 0;
}

engine::Object& PlaceLevelObject(engine::World& world, ObjectList& list,
                                 const engine::Template& tpl) {
    engine::Object& placed = world.instantiate(tpl);
    list.push_back(placed.ref());
    return placed;
}

engine::Object& PlaceLevelObject(engine::World& world, ObjectList& list,
                                 const engine::Template& tpl, engine::Vec3 at,
                                 engine::Quat rotation, engine::Object* parent) {
    engine::Object& placed = world.instantiate(tpl, at, rotation, parent);
    // The caller gets a reference to the object itself, not to the list's entry, so later growth
    // of the list does not disturb it.
    list.push_back(placed.ref());
    return placed;
}

engine::Object& PlaceExplosion(engine::World& world, const engine::Template& tpl, engine::Vec3 at,
                               engine::Quat rotation) {
    ObjectList& list = shared().blowList;
    // Pruning happens at each placement, so between explosions the list may still hold entries
    // that read as null.
    std::erase_if(list, [](const engine::Ref<engine::Object>& ref) { return !ref; });
    return PlaceLevelObject(world, list, tpl, at, rotation);
}

}  // namespace game
