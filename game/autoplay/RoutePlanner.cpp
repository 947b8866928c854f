#include "game/autoplay/RoutePlanner.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/autoplay/ShotTrace.h"

namespace game {

namespace {

constexpr int kFacingNear = 10;  // in front of an enemy's gun, within eight cells
constexpr int kFacingFar = 4;    // further along that line
constexpr int kOtherLane = 1;    // in a line it would have to turn to
constexpr int kInLine = 3;       // right in front of its gun, lined up to shoot back
constexpr int kBeside = 10;      // touching its footprint, or a cell from it
constexpr int kUnderSpawn = 4;   // the rows under a spawn point
constexpr int kRelease = 15;     // the same, while a release is due
constexpr int kIce = 2;          // the tank would slide on
constexpr int kBulletPath = 20;  // where an enemy bullet is flying
constexpr float kNear = 8 * kCellUnits;

engine::Rect Grown(engine::Rect r, float by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

}  // namespace

void RoutePlanner::Plan(const BotFieldView& view, Cell from, const Options& options) {
    LaneCache lanes;
    lanes.Look(view);
    Plan(view, from, options, lanes);
}

void RoutePlanner::Plan(const BotFieldView& view, Cell from, const Options& options,
                        LaneCache& lanes) {
    from_ = from;
    bool groundChanged = MarkGround(view, options);
    const bool sameDrivable =
        drivableKnown_ && ((view.wallsMade() != 0 && view.wallsMade() == drivableWalls_) ||
                           view.drivableMap() == drivable_);
    drivableWalls_ = view.wallsMade();
    if (!sameDrivable) {
        drivableKnown_ = true;
        drivable_ = view.drivableMap();
        groundOpen_.fill(0);
        for (int y = 1; y < kRows; ++y)
            for (int x = 0; x < kColumns; ++x)
                groundOpen_[Index({x, y})] = view.drivable({x, y});
        groundChanged = true;
    }
    marks_.clear();
    MarkDangers(view, lanes);
    // The enemies move on every frame, but their dangers only from anchor to anchor: the
    // same marks on the same ground give the same step costs as before.
    if (groundChanged || !marked_ || marks_.size() != markedWith_.size()) {
        marked_ = true;
        danger_ = groundDanger_;
        open_ = groundOpen_;
        closedBy_.fill(0);
        for (const Mark& m : marks_)
            Carry(m, 1);
        dearest_ = StepCosts();
        markedWith_.swap(marks_);
    } else {
        // Mostly a tank or two moved on an anchor: only their marks are taken back and
        // carried anew, which sums to the same dangers.
        // The step costs change only under those marks; the dearest step may stay above
        // the dearest there is, which only makes the search's ring of buckets wider.
        for (size_t k = 0; k < marks_.size(); ++k) {
            const Mark &was = markedWith_[k], &now = marks_[k];
            if (now == was) continue;
            if (now.amount == was.amount && now.closes == was.closes) {
                dearest_ = std::max(dearest_, MoveMark(was, now));
                continue;
            }
            Carry(was, -1);
            Carry(now, 1);
            dearest_ = std::max({dearest_, StepCostsUnder(was), StepCostsUnder(now)});
        }
        markedWith_.swap(marks_);
    }
    // About every other frame the search would find the same ways again.
    const bool same = searched_ && from_ == searchedFrom_ && StepCostsAsSearched();
    KeepStepCostsSearched();
    if (same) return;
    searched_ = true;
    searchedFrom_ = from_;
    StartSearch(dearest_);
}

int RoutePlanner::cheapestFrom(Cell a, Direction d) const {
    if (!IsAnchor(a) || d == None) return kUnreached;
    int lowest = kUnreached;
    for (; IsAnchor(a); a.x += kDx[d], a.y += kDy[d])
        lowest = std::min(lowest, cost(a));
    return lowest;
}

// A place's cost so far is what a way already found costs: at least that cheap. Only when
// none along the line is cheap enough is the search read on, until it has read as far as
// `below`: then every place it has not found costs that much or more.
bool RoutePlanner::ReadOnAlong(Cell a, Direction d, int below) const {
    while (read_ < below)
        ReadBucket();
    return CheapestSoFarAlong(a, d) < below;
}

// The line of anchors read from its far end back.
void RoutePlanner::FindCheapestAlong(Direction d, int line) const {
    linesKnown_[size_t(d)] |= uint32_t{1} << line;
    const bool vertical = d == Up || d == Down;
    const int length = vertical ? kRows - 1 : kColumns;
    // From the far end: the line's first anchor, or its last; and the step back from it.
    const Cell farEnd = d == Up      ? Cell{line, kRows - 1}
                        : d == Down  ? Cell{line, 1}
                        : d == Right ? Cell{kColumns - 1, line}
                                     : Cell{0, line};
    const std::ptrdiff_t back = (vertical ? kWidth : 1) * (d == Up || d == Right ? -1 : 1);
    const int* cost = &cost_[Index(farEnd)];
    int* cheapest = &cheapestAlong_[size_t(d)][Index(farEnd)];
    int lowest = kUnreached;
    for (int n = 0; n < length; ++n, cost += back, cheapest += back) {
        lowest = std::min(lowest, *cost);
        *cheapest = lowest;
    }
}

std::vector<Cell> RoutePlanner::way(Cell a) const {
    std::vector<Cell> cells;
    if (cost(a) >= kUnreached) return cells;
    for (int i = int(Index(a)); i >= 0 && !(CellAt(i) == from_); i = cameFrom_[size_t(i)])
        cells.push_back(CellAt(i));
    std::reverse(cells.begin(), cells.end());
    return cells;
}

Direction RoutePlanner::firstStep(Cell a) const {
    // The way's first cell, walked back to without writing the way down.
    if (cost(a) >= kUnreached) return None;
    int first = -1;
    for (int i = int(Index(a)); i >= 0 && !(CellAt(i) == from_); i = cameFrom_[size_t(i)])
        first = i;
    if (first < 0) return None;
    const Cell next = CellAt(first);
    for (int d = 0; d < 4; ++d)
        if (next == Cell{from_.x + kDx[d], from_.y + kDy[d]}) return Direction(d);
    return None;
}

// The anchors whose tank would overlap `area`, marked by `amount`.
RoutePlanner::Mark RoutePlanner::MarkOf(const engine::Rect& area, int amount, bool closes) {
    Mark m;
    m.x0 = std::max(0, FloorOf((area.x - 64) / kCellUnits) + 1);
    m.x1 = std::min(kColumns - 1, CeilOf(area.xMax() / kCellUnits) - 1);
    m.y0 = std::max(1, FloorOf((area.y - 32) / kCellUnits) + 1);
    m.y1 = std::min(kRows - 1, CeilOf((area.yMax() + 32) / kCellUnits) - 1);
    m.amount = amount;
    m.closes = closes;
    return m;
}

void RoutePlanner::Carry(const Mark& m, int times) {
    const int amount = m.amount * times;
    for (int y = m.y0; y <= m.y1; ++y) {
        const size_t row = Index({0, y});
        if (m.closes) {
            for (int x = m.x0; x <= m.x1; ++x) {
                const size_t i = row + size_t(x);
                closedBy_[i] += times;
                open_[i] = closedBy_[i] == 0 ? groundOpen_[i] : 0;
            }
        } else {
            for (int x = m.x0; x <= m.x1; ++x)
                danger_[row + size_t(x)] += amount;
        }
    }
}

// A mark of the same amount moved (an enemy's lane as it drives along it): only the places
// under one of the two and not the other change. Those are made again as StepCostsUnder()
// does; the places under both keep their step costs, which the dearest and the cheapest
// step already count.
int RoutePlanner::MoveMark(const Mark& was, const Mark& now) {
    int dearest = 1;
    int first = kPlaces, last = -1;
    const auto change = [&](size_t i, int by) {
        if (now.closes) {
            closedBy_[i] += by;
            open_[i] = closedBy_[i] == 0 ? groundOpen_[i] : 0;
        } else {
            danger_[i] += by * now.amount;
        }
        const int step = 1 + danger_[i];
        stepCost_[i] = open_[i] != 0 ? step : kUnreached;
        dearest = std::max(dearest, open_[i] != 0 ? step : 1);
        cheapestStep_ = std::min(cheapestStep_, stepCost_[i]);
        first = std::min(first, int(i));
        last = std::max(last, int(i));
    };
    // The places of row `y` under `from` and not under `other`, changed by `by`.
    const auto rowLess = [&](int y, const Mark& from, const Mark& other, int by) {
        if (y < from.y0 || y > from.y1) return;
        const size_t row = Index({0, y});
        const bool otherRow = y >= other.y0 && y <= other.y1 && other.x0 <= other.x1;
        for (int x = from.x0; x <= from.x1; ++x) {
            if (otherRow && x >= other.x0 && x <= other.x1) {
                x = other.x1;  // past the part under both
                continue;
            }
            change(row + size_t(x), by);
        }
    };
    for (int y = std::min(was.y0, now.y0); y <= std::max(was.y1, now.y1); ++y) {
        rowLess(y, was, now, -1);
        rowLess(y, now, was, 1);
    }
    if (first <= last) NoteChanged(first, last);
    return dearest;
}

void RoutePlanner::AddDanger(const engine::Rect& area, int amount) {
    marks_.push_back(MarkOf(area, amount, false));
}

void RoutePlanner::MarkEnemy(const BotFieldView& view, const TankSight& enemy, LaneCache& lanes) {
    for (int d = 0; d < 4; ++d) {
        const Direction dir = Direction(d);
        const engine::Vec2 muzzle = MuzzleOf(enemy, dir, 30);
        const float reach = lanes.Trace(view, muzzle, dir).distance;
        if (dir != enemy.facing) {
            AddDanger(LaneOf(muzzle, dir, reach), kOtherLane);
            continue;
        }
        AddDanger(LaneOf(muzzle, dir, std::min(reach, kNear)), kFacingNear);
        if (reach > kNear)
            AddDanger(LaneOf(muzzle + Along(dir) * kNear, dir, reach - kNear), kFacingFar);
        // Right in its line the tank can shoot its bullets down, and it back.
        const bool vertical = dir == Up || dir == Down;
        for (Cell a = enemy.anchor(); IsAnchor(a); a.x += kDx[d], a.y += kDy[d]) {
            const float line = vertical ? kCellUnits * float(a.x) + 32 : kCellUnits * float(a.y);
            const float its = vertical ? muzzle.x : muzzle.y;
            if (std::abs(line - its) >= 1) break;
            const float far = vertical ? std::abs(kCellUnits * float(a.y) - enemy.at.y)
                                       : std::abs(kCellUnits * float(a.x) - enemy.at.x);
            if (far > reach + 64) break;
            if (far >= 64) {
                const int less = far <= kNear ? kFacingNear - kInLine : kFacingFar - kInLine;
                marks_.push_back({a.x, a.x, a.y, a.y, -less, false});
            }
        }
    }
    AddDanger(Grown(enemy.box(), 1.5f * kCellUnits), kBeside);
    // Its footprint, and where it is going, are taken.
    for (const engine::Rect& taken :
         {enemy.box(), engine::Rect{enemy.at.x + enemy.velocity.x / 4,
                                    enemy.at.y - 32 + enemy.velocity.y / 4, 64, 64}})
        marks_.push_back(MarkOf(taken, 0, true));
}

RoutePlanner::EnemyMarks RoutePlanner::EnemyMarksOf(const TankSight& enemy,
                                                    const LaneCache& lanes) {
    EnemyMarks known;
    const float stand[4] = {enemy.at.x, enemy.at.y, enemy.velocity.x, enemy.velocity.y};
    std::memcpy(known.stand.data(), stand, sizeof stand);
    known.facing = enemy.facing;
    known.walls = lanes.wallsSeen();
    return known;
}

// `markedWith_` holds the marks of the last plan until this one's are carried out.
void RoutePlanner::MarkDangers(const BotFieldView& view, LaneCache& lanes) {
    enemiesMarking_.clear();
    for (const TankSight& enemy : view.enemies) {
        EnemyMarks known = EnemyMarksOf(enemy, lanes);
        known.first = marks_.size();
        const auto same = [&](const EnemyMarks& was) {
            // A block of a known size compares inline.
            return std::memcmp(was.stand.data(), known.stand.data(), sizeof known.stand) == 0 &&
                   was.facing == known.facing && was.walls == known.walls;
        };
        const auto was = std::find_if(enemiesMarked_.begin(), enemiesMarked_.end(), same);
        if (was != enemiesMarked_.end()) {
            const auto from = markedWith_.begin() + std::ptrdiff_t(was->first);
            marks_.insert(marks_.end(), from, from + std::ptrdiff_t(was->count));
        } else {
            MarkEnemy(view, enemy, lanes);
        }
        known.count = marks_.size() - known.first;
        enemiesMarking_.push_back(known);
    }
    enemiesMarked_.swap(enemiesMarking_);
    for (const BulletSight& b : view.bullets)
        if (b.enemy)
            AddDanger(LaneOf(b.at, b.heading, TraceShot(view, b.at, b.heading).distance),
                      kBulletPath);
}

// The ground's dangers stay as they are for the whole level.
bool RoutePlanner::MarkGround(const BotFieldView& view, const Options& options) {
    const bool sameLoaded = (view.loadedMade() != 0 && view.loadedMade() == groundLoadedMade_) ||
                            view.loadedMap() == groundLoaded_;
    groundLoadedMade_ = view.loadedMade();
    if (groundMarked_ && options == groundOptions_ && sameLoaded) return false;
    groundMarked_ = true;
    groundOptions_ = options;
    groundLoaded_ = view.loadedMap();
    danger_.fill(0);
    for (int spawnColumn : {0, 12, 24}) {
        const engine::Rect below{kCellUnits * float(spawnColumn) - 16, 21 * kCellUnits, 96,
                                 5 * kCellUnits};
        const Mark m = MarkOf(below, options.releaseComing ? kRelease : kUnderSpawn, false);
        for (int y = m.y0; y <= m.y1; ++y)
            for (int x = m.x0; x <= m.x1; ++x)
                danger_[Index({x, y})] += m.amount;
    }
    for (int y = 1; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            int& d = danger_[Index({x, y})];
            if (view.iceUnder(x, y)) d += kIce;
            if (y > options.highGround) d += y - options.highGround;
        }
    groundDanger_ = danger_;
    return true;
}

// Outside the places written since, the step costs are still those of the last search.
bool RoutePlanner::StepCostsAsSearched() const {
    if (changedFirst_ > changedLast_) return true;
    const size_t count = size_t(changedLast_ - changedFirst_ + 1) * sizeof(int);
    return std::memcmp(&stepCost_[size_t(changedFirst_)], &searchedStepCost_[size_t(changedFirst_)],
                       count) == 0;
}

void RoutePlanner::KeepStepCostsSearched() {
    if (changedFirst_ <= changedLast_)
        std::copy(stepCost_.begin() + changedFirst_, stepCost_.begin() + changedLast_ + 1,
                  searchedStepCost_.begin() + changedFirst_);
    changedFirst_ = kPlaces;
    changedLast_ = -1;
}

void RoutePlanner::NoteChanged(int first, int last) {
    changedFirst_ = std::min(changedFirst_, first);
    changedLast_ = std::max(changedLast_, last);
}

// The cost of stepping onto each place; the border and the closed places cost more than
// any way, so that a step there never improves on one.
int RoutePlanner::StepCosts() {
    int dearest = 1, cheapest = kUnreached;
    for (size_t n = 0; n < stepCost_.size(); ++n) {
        const int step = 1 + danger_[n];
        stepCost_[n] = open_[n] != 0 ? step : kUnreached;
        dearest = std::max(dearest, open_[n] != 0 ? step : 1);
        cheapest = std::min(cheapest, stepCost_[n]);
    }
    cheapestStep_ = cheapest;
    NoteChanged(0, kPlaces - 1);
    return dearest;
}

int RoutePlanner::StepCostsUnder(const Mark& m) {
    int dearest = 1;
    if (m.x0 <= m.x1 && m.y0 <= m.y1)
        NoteChanged(int(Index({m.x0, m.y0})), int(Index({m.x1, m.y1})));
    for (int y = m.y0; y <= m.y1; ++y)
        for (int x = m.x0; x <= m.x1; ++x) {
            const size_t i = Index({x, y});
            const int step = 1 + danger_[i];
            stepCost_[i] = open_[i] != 0 ? step : kUnreached;
            dearest = std::max(dearest, open_[i] != 0 ? step : 1);
            cheapestStep_ = std::min(cheapestStep_, stepCost_[i]);
        }
    return dearest;
}

// Dijkstra's search with a bucket for every cost: the costs are small whole numbers. A
// bucket is a list threaded through one array of entries, places in the order they were
// put there, so that a search takes no memory once the planner has planned a few times.
// The buckets ahead are a ring, as no step reaches further than the dearest; each bucket's
// list starts at an entry of its own, the ring's first entries. The buckets are read when
// a question needs them; with a step that costs less than nothing (a place's dangers
// below nothing) a place's cost could still fall after its bucket was read, and the search
// runs to its end at once.
void RoutePlanner::StartSearch(int dearest) {
    // A place's way back is written whenever its cost falls: a place found has one.
    cost_.fill(kUnreached);
    linesKnown_.fill(0);
    read_ = kUnreached;
    if (!IsAnchor(from_)) return;
    int ring = 64;
    while (ring <= dearest)
        ring *= 2;
    ringMask_ = ring - 1;
    // A place is put once for every time its cost falls: at most once a step onto it.
    entries_.resize(std::max(entries_.size(), size_t(ring + 4 * kPlaces + 1)));
    lastOf_.resize(std::max(lastOf_.size(), size_t(ring)));
    for (int b = 0; b < ring; ++b) {
        entries_[size_t(b)].next = -1;
        lastOf_[size_t(b)] = b;
    }
    used_ = ring;
    const size_t start = Index(from_);
    cost_[start] = 0;
    entries_[size_t(used_)] = {int(start), -1};
    entries_[0].next = used_;
    lastOf_[0] = used_++;
    waiting_ = 1;
    read_ = 0;
    // A way of k steps costs at least k when no step costs less than one.
    leastStep_ = cheapestStep_ >= 1 ? 1 : 0;
    if (cheapestStep_ < 0)
        while (read_ < kUnreached)
            ReadBucket();
}

const RoutePlanner::PerPlace<uint32_t> RoutePlanner::kColumnBit = [] {
    PerPlace<uint32_t> bits{};
    for (int i = 0; i < kPlaces; ++i)
        if (const Cell c = CellAt(i); c.x >= 0 && c.x < kColumns)
            bits[size_t(i)] = uint32_t{1} << c.x;
    return bits;
}();
const RoutePlanner::PerPlace<uint32_t> RoutePlanner::kRowBit = [] {
    PerPlace<uint32_t> bits{};
    for (int i = 0; i < kPlaces; ++i)
        if (const Cell c = CellAt(i); c.y >= 0 && c.y < kRows) bits[size_t(i)] = uint32_t{1} << c.y;
    return bits;
}();

void RoutePlanner::ReadBucket() const {
    const int c = read_;
    const int b = c & ringMask_;
    // Up, right, down, left, as the directions go.
    constexpr int kSteps[4] = {kWidth, 1, -kWidth, -1};
    // The columns and rows where a cost fell: their lowest costs so far are found again.
    uint32_t columns = 0, rows = 0;
    // Read on after each place: a step that costs nothing puts a place in this same bucket
    // meanwhile.
    for (int e = entries_[size_t(b)].next; e >= 0; e = entries_[size_t(e)].next) {
        --waiting_;
        const int i = entries_[size_t(e)].place;
        if (c > cost_[size_t(i)]) continue;
        for (int step : kSteps) {
            const size_t n = size_t(i + step);
            const int through = c + stepCost_[n];
            if (through >= cost_[n]) continue;
            cost_[n] = through;
            cameFrom_[n] = i;
            columns |= kColumnBit[n];
            rows |= kRowBit[n];
            // A way cheaper than the bucket being read (a danger below nothing) is never
            // spread from, as the buckets already read are not read again.
            if (through < c) continue;
            const int into = through & ringMask_;
            entries_[size_t(used_)] = {int(n), -1};
            entries_[size_t(lastOf_[size_t(into)])].next = used_;
            lastOf_[size_t(into)] = used_++;
            ++waiting_;
        }
    }
    entries_[size_t(b)].next = -1;
    lastOf_[size_t(b)] = b;
    linesKnown_[Up] &= ~columns;
    linesKnown_[Down] &= ~columns;
    linesKnown_[Right] &= ~rows;
    linesKnown_[Left] &= ~rows;
    read_ = waiting_ > 0 ? c + 1 : kUnreached;
}

}  // namespace game
