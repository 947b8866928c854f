#include "game/enemies/WeightMap.h"

#include <algorithm>
#include <cstdint>
#include <vector>
#include "game/world/Cells.h"

namespace game {

namespace {

// The codes a tank may always drive on, one bit each.
constexpr uint32_t kOpenCodes = 1u << cells::kEmpty | 1u << cells::kTrees | 1u << cells::kIce;

bool openForEnemy(int code, int x, int y, int startX, int startY) {
    if (static_cast<unsigned>(code) < 32u && (kOpenCodes >> code & 1u)) return true;
    switch (code) {
        case cells::kSpawn:  // only the tank's own anchor
            return x == startX && y == startY;
        case cells::kEnemyBody:  // the rest of a footprint: the tank's own, and whatever shares its
                                 // row or column
            return y + 1 == startY || x - 1 == startX;
        default:
            return false;
    }
}

// Neither blocked nor the target: a cell the second cell of a footprint may stand on.
bool standable(int value) {
    return value != -2 && value != 0;
}

// The grid's own row-major block: the spread runs on it without bounds checks.
class Cells {
public:
    explicit Cells(Grid& g) : width(g.columns()), height(g.rows()), values(g.untrackedCells()) {}
    size_t index(int x, int y) const { return size_t(y) * size_t(width) + size_t(x); }
    int operator()(int x, int y) const { return values[index(x, y)]; }

    const int width, height;
    int* values;
};

// The spread's lists, kept from one spread to the next: each enemy builds a weight map every
// few cells it drives.
struct Room {
    std::vector<int> frontier, next, queuedFor;
};
Room& room() {
    thread_local Room r;
    return r;
}

// One step of the wavefront. `frontier` holds, in row-major order, every cell that held
// `step` when the step began; a full sweep would visit exactly those that still hold it.
// Cells written with step + 1 go to `next`, once each.
void sweep(Cells& c, int step, const std::vector<int>& frontier, std::vector<int>& next,
           std::vector<int>& queuedFor) {
    const int w = c.width, h = c.height;
    auto write = [&](int x, int y) {
        size_t i = c.index(x, y);
        c.values[i] = step + 1;
        if (queuedFor[i] != step + 1) {
            queuedFor[i] = step + 1;
            next.push_back(static_cast<int>(i));
        }
    };
    for (int cell : frontier) {
        if (c.values[size_t(cell)] != step) continue;  // overwritten earlier in this step
        const int x = cell % w, y = cell / w;
        if (x - 1 >= 0 && y - 1 >= 0 && c(x - 1, y) == -1 && standable(c(x - 1, y - 1)))
            write(x - 1, y);
        if (y - 2 >= 0 && x + 1 < w && c(x, y - 2) == -1 && standable(c(x + 1, y - 2)) &&
            c(x + 1, y - 1) == -1)
            write(x, y - 1);
        if (x + 2 < w && y - 1 >= 0 && c(x + 2, y) == -1 && standable(c(x + 2, y - 1)) &&
            c(x + 1, y - 1) == -1)
            write(x + 1, y);
        if (y + 1 < h && x + 1 < w && c(x, y + 1) == -1 && standable(c(x + 1, y + 1)))
            write(x, y + 1);
    }
}

}  // namespace

Grid WeightMap::Initial(const Grid& level, int startX, int startY, int targetX, int& targetY) {
    Grid weights;
    Initial(weights, level, startX, startY, targetX, targetY);
    return weights;
}

void WeightMap::Initial(Grid& weights, const Grid& level, int startX, int startY, int targetX,
                        int& targetY) {
    if (weights.rows() != level.rows() || weights.columns() != level.columns())
        weights = Grid(level.rows(), level.columns(), -2);
    const int* codes = level.cells();
    int* out = weights.untrackedCells();
    for (int y = 0, i = 0; y < level.rows(); ++y)
        for (int x = 0; x < level.columns(); ++x, ++i)
            out[i] = openForEnemy(codes[i], x, y, startX, startY) ? -1 : -2;
    if (targetY == 0) targetY = 1;
    weights.set(targetY, targetX, 0);
    weights.set(targetY, targetX + 1, -1);
    weights.set(targetY - 1, targetX, -1);
    weights.set(targetY - 1, targetX + 1, -1);
}

void WeightMap::Spread(Grid& weights, int startX, int startY) {
    if (weights.empty()) return;
    Room& r = room();
    Cells c(weights);
    const int cellCount = c.width * c.height;
    const bool startInside = weights.inside(startY, startX);
    std::vector<int>& frontier = r.frontier;
    std::vector<int>& next = r.next;
    std::vector<int>& queuedFor = r.queuedFor;
    frontier.clear();
    next.clear();
    queuedFor.assign(size_t(cellCount), -1);
    for (int i = 0; i < cellCount; ++i)
        if (c.values[size_t(i)] == 0) frontier.push_back(i);
    // A sweep-by-sweep build stops once the start is reached or after W x H + 1 sweeps;
    // sweeps after the frontier has died out change nothing, so they are skipped.
    for (int step = 0; step <= cellCount && !frontier.empty(); ++step) {
        next.clear();
        sweep(c, step, frontier, next, queuedFor);
        std::sort(next.begin(), next.end());
        std::swap(frontier, next);
        if (!startInside || c(startX, startY) != -1) break;
    }
}

}  // namespace game
