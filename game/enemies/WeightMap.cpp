#include "game/enemies/WeightMap.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>
#include "game/enemies/EnemyFootprint.h"
#include "game/world/Cells.h"

namespace game {

namespace {

bool openForThisTank(int code, int x, int y, int startX, int startY) {
    if (code == cells::kSpawn) return x == startX && y == startY;  // only the tank's own anchor
    // The rest of a footprint: the tank's own, and whatever shares its row or column.
    return y + 1 == startY || x - 1 == startX;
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
    std::vector<int> frontier, next;
    // Per cell: the last step that queued it, counted from `firstStep`, which moves past all
    // the steps of the spread before, so that the marks need no clearing between spreads.
    std::vector<int> queuedFor;
    int firstStep = 0;
};
Room& room() {
    thread_local Room r;
    return r;
}

// One step of the wavefront. `frontier` holds, in row-major order, every cell that held
// `step` when the step began; a full sweep would visit exactly those that still hold it.
// Cells written with step + 1 go to `next`, once each.
void sweep(Cells& c, int step, const std::vector<int>& frontier, std::vector<int>& next,
           std::vector<int>& queuedFor, int firstStep) {
    const int w = c.width, h = c.height;
    const int mark = firstStep + step + 1;
    auto write = [&](int x, int y) {
        size_t i = c.index(x, y);
        c.values[i] = step + 1;
        if (queuedFor[i] != mark) {
            queuedFor[i] = mark;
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
    const size_t cellCount = size_t(level.rows()) * size_t(level.columns());
    // The ground every tank may drive on, a few cells at a time (the loop has no branch)...
    for (size_t i = 0; i < cellCount; ++i) {
        const int code = codes[i];
        out[i] =
            ((code == cells::kEmpty) | (code == cells::kTrees) | (code == cells::kIce)) ? -1 : -2;
    }
    // ...then the enemies' codes, open to some tanks only: the level grid keeps where they are.
    auto enemyCode = [&](int row, int column) {
        const size_t i = size_t(row) * size_t(level.columns()) + size_t(column);
        if (openForThisTank(codes[i], column, row, startX, startY)) out[i] = -1;
    };
    if (level.watches(EnemyFootprint::kCodes)) {
        level.forEachWatched(enemyCode);
    } else {
        for (int row = 0; row < level.rows(); ++row)
            for (int column = 0; column < level.columns(); ++column) {
                const int code = level.at(row, column);
                if (code == cells::kSpawn || code == cells::kEnemyBody) enemyCode(row, column);
            }
    }
    if (targetY == 0) targetY = 1;
    weights.set(targetY, targetX, 0);
    weights.set(targetY, targetX + 1, -1);
    weights.set(targetY - 1, targetX, -1);
    weights.set(targetY - 1, targetX + 1, -1);
}

void WeightMap::Spread(Grid& weights, int startX, int startY) {
    if (weights.empty()) return;
    std::vector<int>& frontier = room().frontier;
    frontier.clear();
    // The target's cells begin the wavefront. Each row is first looked through without a
    // branch, a few cells at a time: most hold no target.
    Cells c(weights);
    for (int y = 0; y < c.height; ++y) {
        const int* row = c.values + c.index(0, y);
        int any = 0;
        for (int x = 0; x < c.width; ++x)
            any |= int(row[x] == 0);
        if (!any) continue;
        for (int x = 0; x < c.width; ++x)
            if (row[x] == 0) frontier.push_back(int(c.index(x, y)));
    }
    spreadFromFrontier(weights, startX, startY);
}

void WeightMap::SpreadFromTarget(Grid& weights, int startX, int startY, int targetX, int targetY) {
    if (weights.empty()) return;
    std::vector<int>& frontier = room().frontier;
    frontier.clear();
    if (weights.inside(targetY, targetX) && weights.at(targetY, targetX) == 0)
        frontier.push_back(targetY * weights.columns() + targetX);
    spreadFromFrontier(weights, startX, startY);
}

void WeightMap::spreadFromFrontier(Grid& weights, int startX, int startY) {
    Room& r = room();
    Cells c(weights);
    const int cellCount = c.width * c.height;
    const bool startInside = weights.inside(startY, startX);
    std::vector<int>& frontier = r.frontier;
    std::vector<int>& next = r.next;
    std::vector<int>& queuedFor = r.queuedFor;
    next.clear();
    // A spread takes at most cellCount + 1 steps: the next one's marks begin past them.
    const int stepsTaken = cellCount + 2;
    if (queuedFor.size() != size_t(cellCount) ||
        r.firstStep > std::numeric_limits<int>::max() - 2 * stepsTaken) {
        queuedFor.assign(size_t(cellCount), -1);
        r.firstStep = 0;
    }
    const int firstStep = r.firstStep;
    r.firstStep += stepsTaken;
    // A sweep-by-sweep build stops once the start is reached or after W x H + 1 sweeps;
    // sweeps after the frontier has died out change nothing, so they are skipped.
    for (int step = 0; step <= cellCount && !frontier.empty(); ++step) {
        next.clear();
        sweep(c, step, frontier, next, queuedFor, firstStep);
        std::sort(next.begin(), next.end());
        std::swap(frontier, next);
        if (!startInside || c(startX, startY) != -1) break;
    }
}

}  // namespace game
