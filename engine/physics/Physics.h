#pragma once
// Trigger contacts between axis-aligned shapes. Once per physics step (after every
// component's physics step) the overlaps are found and delivered to the components of both
// objects: begin on the first step of an overlap, stay on each later step, end when it is
// over or a shape goes away. Layers decide which pairs of shapes can touch at all.
//
// A moving shape is followed over the whole step, from where it stood at the last step (or
// where it was enabled) to where it stands now: two shapes that were apart and whose ways
// cross within the step touch in that step even if they have passed each other by its end
// (the contact then ends on the next step). A shape that jumps farther than
// `kLongestMove` within one step was put there, not moved: it is found only where it stands.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/physics/StaticCells.h"

namespace engine {

class Object;
class TriggerBox;

class Physics {
public:
    static constexpr int kLayers = 32;
    static constexpr float kCellSize = 64.f;
    static constexpr float kLongestMove = kCellSize;

    Physics();

    void setLayersTouch(int a, int b, bool touch);
    bool layersTouch(int a, int b) const;

    void add(TriggerBox& shape);
    void remove(TriggerBox& shape);
    void step();
    // A static shape's transform changed: it is filed again at the next step.
    void noteMoved(const TriggerBox& shape);

    size_t shapeCount() const { return liveShapes_; }
    size_t contactCount() const { return contacts_.size(); }

private:
    struct Shape {
        TriggerBox* box = nullptr;
        Rect bounds;  // where it stands at the end of the step
        Rect from;    // a moving shape: where it stood at the step's start
        Rect way;     // the area it covers on its way over the step
        int layer = 0;
        bool isStatic = false;
        bool moved = false;
        bool refile = false;      // a static shape whose transform changed since it was filed
        uint64_t queryStamp = 0;  // the grid query that last saw it
    };
    void fileStatic(int id);
    void unfileStatic(int id);
    void followMovingShapes();
    void gatherPairs(std::vector<uint64_t>& out);
    void refileMovedStatics();
    void pairsWithStatic(int movingId, std::vector<uint64_t>& out);
    void pairsAmongMoving(std::vector<uint64_t>& out);
    bool meet(int a, int b) const;
    void deliver(uint64_t pair, int kind);
    static void deliver(Object* a, Object* b, int kind);
    bool live(int id) const;

    std::array<uint32_t, kLayers> touchMask_;
    uint32_t staticLayers_ = 0;  // every layer a static shape has been on
    std::vector<Shape> shapes_;
    std::vector<int> freeIds_;
    size_t liveShapes_ = 0;
    std::vector<int> staticIds_, dynamicIds_;
    std::vector<int> movedStatics_;  // statics to file again, noted by their transforms
    std::vector<int> sweepOrder_;    // the moving shapes by the left edge of their ways
    StaticCells statics_;
    std::vector<uint64_t> contacts_;          // sorted pairs (low id << 32 | high id)
    std::vector<uint64_t> scratch_;           // this step's pairs
    std::vector<uint64_t> previousContacts_;  // the contacts before this step
    uint64_t stamp_ = 0;
    int dispatching_ = 0;  // inside a contact delivery: ends wait until it is over
    std::vector<std::pair<Ref<Object>, Ref<Object>>> deferredEnds_;
    std::vector<int> idsFreedInStep_;
    std::vector<uint64_t> endedRoom_;  // remove()'s lists, their room kept
    std::vector<std::pair<Ref<Object>, Ref<Object>>> endsRoom_, deliveringEnds_;
    bool stepping_ = false;
};

}  // namespace engine
