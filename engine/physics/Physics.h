#pragma once
// Trigger contacts between axis-aligned shapes. Once per physics step (after every
// component's physics step) the overlaps are found and delivered to the components of both
// objects: begin on the first step of an overlap, stay on each later step, end when it is
// over or a shape goes away. Layers decide which pairs of shapes can touch at all.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Object;
class TriggerBox;

class Physics {
public:
    static constexpr int kLayers = 32;
    static constexpr float kCellSize = 64.f;

    Physics();

    void setLayersTouch(int a, int b, bool touch);
    bool layersTouch(int a, int b) const;

    void add(TriggerBox& shape);
    void remove(TriggerBox& shape);
    void step();

    size_t shapeCount() const { return liveShapes_; }
    size_t contactCount() const { return contacts_.size(); }

private:
    struct Shape {
        TriggerBox* box = nullptr;
        Rect bounds;
        int layer = 0;
        bool isStatic = false;
    };
    using CellKey = uint64_t;
    static CellKey cellKey(int cx, int cy);
    void fileStatic(int id);
    void unfileStatic(int id);
    void gatherPairs(std::vector<uint64_t>& out);
    void deliver(uint64_t pair, int kind);
    static void deliver(Object* a, Object* b, int kind);
    bool live(int id) const;

    std::array<uint32_t, kLayers> touchMask_;
    std::vector<Shape> shapes_;
    std::vector<int> freeIds_;
    size_t liveShapes_ = 0;
    std::vector<int> staticIds_, dynamicIds_;
    std::unordered_map<CellKey, std::vector<int>> grid_;
    std::vector<uint64_t> contacts_;  // sorted pairs (low id << 32 | high id)
    std::vector<uint64_t> scratch_;
    uint64_t stamp_ = 0;
    int dispatching_ = 0;  // inside a contact delivery: ends wait until it is over
    std::vector<std::pair<Ref<Object>, Ref<Object>>> deferredEnds_;
    std::vector<int> idsFreedInStep_;
    bool stepping_ = false;
};

}  // namespace engine
