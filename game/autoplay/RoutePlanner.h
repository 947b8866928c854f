#pragma once
// The ways of the player's tank over the field: how dangerous each place is to stand on
// (in an enemy's line of fire, beside an enemy, under a spawn point as a release comes, on
// ice), and the cheapest way from the tank to every place it can drive to.
//
// Places are anchors, columns 0..24 and rows 1..25; costs are in steps of one cell (a
// quarter of a second), dangers in the same unit.
//
// The search runs only as far as the questions asked of it need: the goal chooser asks
// mostly whether a place costs less than the best goal so far, which the places near the
// tank answer. Its places are found in the same order and with the same ways as by a
// search run to its end.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/autoplay/BotFieldView.h"
#include "game/autoplay/LaneCache.h"

namespace game {

class RoutePlanner {
public:
    // A tank's anchor is the top-left cell of its 2 x 2: never the last column, nor row 0.
    static constexpr int kColumns = cells::kLevelSize - 1;
    static constexpr int kRows = cells::kLevelSize;
    static constexpr int kUnreached = 1 << 28;

    struct Options {
        bool releaseComing = false;  // a new enemy will appear at a spawn point soon
        int highGround = 15;         // rows above this cost more the higher they are
        bool operator==(const Options&) const = default;
    };

    RoutePlanner() = default;
    RoutePlanner(const BotFieldView& view, Cell from, const Options& options) {
        Plan(view, from, options);
    }
    // Dangers of the field as it stands, and the ways from `from`.
    void Plan(const BotFieldView& view, Cell from, const Options& options);
    // The same with the enemies' lanes looked up in `lanes`, which has looked at the view.
    void Plan(const BotFieldView& view, Cell from, const Options& options, LaneCache& lanes);

    // Inline: the goal chooser asks for thousands of places a frame.
    int danger(Cell a) const { return IsAnchor(a) ? danger_[Index(a)] : 0; }
    int cost(Cell a) const { return costBelow(a, kUnreached); }  // kUnreached: no way
    // The cost when it is below `below`; otherwise `below` or more.
    int costBelow(Cell a, int below) const {
        if (!IsAnchor(a)) return kUnreached;
        const size_t i = Index(a);
        if (cost_[i] > read_ && read_ < below && LeastCost(a) >= below) return cost_[i];
        while (cost_[i] > read_ && read_ < below)
            ReadBucket();
        return cost_[i];
    }
    // The lowest cost of the anchors from `a` on along `d` to the field's edge, and
    // whether it is below `below`.
    int cheapestFrom(Cell a, Direction d) const;
    // Inline: the goal chooser asks it of a dozen lines round every enemy a frame, and the
    // answer mostly needs no more of the search.
    bool cheaperAlong(Cell a, Direction d, int below) const {
        if (!IsAnchor(a) || d == None) return kUnreached < below;
        if (LeastCostAlong(a, d) >= below) return false;
        if (CheapestSoFarAlong(a, d) < below) return true;
        return read_ < below && ReadOnAlong(a, d, below);
    }
    // Whether a place of the lines along `d` from `a`, and from the anchors `spread` either
    // side of it across `d`, may cost less than `below`: false when the lines hold no anchor
    // or lie too far from the tank, which tells it without a look at a cost.
    bool mayBeCheaperAround(Cell a, Direction d, int spread, int below) const {
        const bool vertical = d == Up || d == Down;
        if (d == None || (vertical ? a.y < 1 || a.y >= kRows : a.x < 0 || a.x >= kColumns))
            return false;
        return std::max(0, LeastCostAlong(a, d) - leastStep_ * spread) < below;
    }
    // The first step of the cheapest way to `anchor`; None when it is where the tank is,
    // or out of reach.
    Direction firstStep(Cell anchor) const;
    // The way to `anchor`, from the first step on.
    std::vector<Cell> way(Cell anchor) const;
    static bool IsAnchor(Cell c) { return c.x >= 0 && c.x < kColumns && c.y >= 1 && c.y < kRows; }

private:
    // The places are kept with a closed border round them (a column each side, a row above
    // and below), so that a step of the search needs no bounds check.
    static constexpr int kWidth = kColumns + 2;
    static constexpr int kPlaces = kWidth * (kRows + 1);
    template <class T>
    using PerPlace = std::array<T, size_t(kPlaces)>;
    static size_t Index(Cell c) { return size_t(c.y * kWidth + c.x + 1); }
    static constexpr Cell CellAt(int i) { return {i % kWidth - 1, i / kWidth}; }
    // Each place's column and row as a bit; none for the border.
    static const PerPlace<uint32_t> kColumnBit, kRowBit;
    bool MarkGround(const BotFieldView& view, const Options& options);  // true: marked anew
    void MarkDangers(const BotFieldView& view, LaneCache& lanes);
    void MarkEnemy(const BotFieldView& view, const TankSight& enemy, LaneCache& lanes);
    // A danger added to (or, closing, a tank's footprint taken from) the anchors x0..x1,
    // y0..y1: a frame's dangers are marked first, and the marks carried out only when they
    // are not those of the last frame.
    struct Mark {
        int x0, x1, y0, y1, amount;
        int closes;  // 0 or 1: all words, so that two marks compare as one block
        bool operator==(const Mark& other) const {
            return std::memcmp(this, &other, sizeof(Mark)) == 0;
        }
    };
    static_assert(sizeof(Mark) == 6 * sizeof(int));
    static Mark MarkOf(const engine::Rect& area, int amount, bool closes);
    // Carried `times` over: -1 takes a mark carried before back.
    void Carry(const Mark& m, int times);
    void AddDanger(const engine::Rect& area, int amount);
    // The dearest step; `cheapestStep_` the cheapest, or less when it was made again
    // only under some marks.
    int StepCosts();
    int StepCostsUnder(const Mark& m);  // those of the places under `m`, and their dearest
    int MoveMark(const Mark& was, const Mark& now);  // carried over, and the dearest changed
    void StartSearch(int dearest);
    void ReadBucket() const;  // the next bucket of the search, and what it opens
    // What a way to `a` costs at least, or to the anchors from `a` on along `d`: every step
    // costs at least the cheapest step.
    int LeastCost(Cell a) const {
        return leastStep_ * (std::abs(a.x - from_.x) + std::abs(a.y - from_.y));
    }
    // The line's anchor nearest the tank's is as far as the line is across from it, and
    // along it as far as the anchor beyond which the line goes on, unless the tank is level
    // with the rest of the line.
    int LeastCostAlong(Cell a, Direction d) const {
        const bool vertical = d == Up || d == Down;
        const int across = vertical ? std::abs(a.x - from_.x) : std::abs(a.y - from_.y);
        const int offset = vertical ? from_.y - a.y : from_.x - a.x;  // along `d` from `a`
        const int ahead = d == Up || d == Right ? offset : -offset;
        return leastStep_ * (across + (ahead >= 0 ? 0 : -ahead));
    }
    // Of the ways found so far.
    int CheapestSoFarAlong(Cell a, Direction d) const {
        const int line = d == Up || d == Down ? a.x : a.y;
        if (!((linesKnown_[size_t(d)] >> line) & 1)) FindCheapestAlong(d, line);
        return cheapestAlong_[size_t(d)][Index(a)];
    }
    void FindCheapestAlong(Direction d, int line) const;
    // The search read on until it has read as far as `below`, and then whether a place
    // along the line costs less.
    bool ReadOnAlong(Cell a, Direction d, int below) const;

    Cell from_;
    PerPlace<int> danger_{};
    PerPlace<int> open_{};      // drivable and not taken by a tank: 1, else 0
    PerPlace<int> closedBy_{};  // how many of the marks carried take the place
    PerPlace<int> stepCost_{};  // to step onto a place: 1 + its danger; closed: kUnreached
    // The search as far as it has run: the buckets below `read_` are read (kUnreached: all
    // of them). A place whose cost so far is `read_` or less has its cost and its way for
    // good, as no step costs less than nothing; any other costs `read_` or more.
    mutable PerPlace<int> cost_{};
    mutable PerPlace<int> cameFrom_{};
    mutable int read_ = kUnreached;
    int leastStep_ = 0;  // what a step of the search costs at least: 0 or 1
    // By direction, the lowest cost so far from each place on along a line (a column or a
    // row), found for the line when it is asked: bit `line` of `linesKnown_`, until a cost
    // on the line falls.
    mutable std::array<PerPlace<int>, 4> cheapestAlong_{};
    mutable std::array<uint32_t, 4> linesKnown_{};
    // The dangers of the ground alone (ice, high rows, the spawn points), made again only
    // when the level or the options change.
    PerPlace<int> groundDanger_{};
    // The places a tank may stand on, from the view's walls: again only when they change.
    PerPlace<int> groundOpen_{};
    CellMap drivable_;
    bool drivableKnown_ = false;
    uint64_t drivableWalls_ = 0;  // the view's walls by number, when `drivable_` was its own
    CellMap groundLoaded_;
    uint64_t groundLoadedMade_ = 0;
    Options groundOptions_;
    bool groundMarked_ = false;
    std::vector<Mark> marks_, markedWith_;  // this frame's marks, and those carried out
    // Each enemy's marks among those carried out, and what they were marked from: an enemy
    // that stands as one stood (mostly it waits at a cell) over the same walls is marked
    // with the same marks again.
    struct EnemyMarks {
        std::array<uint32_t, 4> stand{};  // its place and speed, bit for bit
        Direction facing = None;
        uint64_t walls = 0;
        size_t first = 0, count = 0;
    };
    static EnemyMarks EnemyMarksOf(const TankSight& enemy, const LaneCache& lanes);
    std::vector<EnemyMarks> enemiesMarked_, enemiesMarking_;
    bool marked_ = false;
    int dearest_ = 1;  // of the step costs
    int cheapestStep_ = 1;
    // What the last search started from: the same start and step costs give the same ways.
    // Only the places whose step costs were written since are compared and kept again.
    bool StepCostsAsSearched() const;
    void KeepStepCostsSearched();
    void NoteChanged(int first, int last);
    PerPlace<int> searchedStepCost_{};
    int changedFirst_ = 0, changedLast_ = kPlaces - 1;
    Cell searchedFrom_;
    bool searched_ = false;
    // Dijkstra's open places, by cost: a ring of buckets wider than the dearest step (the
    // search only ever puts a place that far ahead of the cost it is at), each bucket's
    // last entry, and the entries; the entries in use, and those put in buckets ahead.
    struct Entry {
        int place = -1, next = -1;
    };
    mutable std::vector<int> lastOf_;
    mutable std::vector<Entry> entries_;
    int ringMask_ = 0;
    mutable int used_ = 0;
    mutable int waiting_ = 0;
};

}  // namespace game
