/*
 * Keeps the level as one State value and its history as whole copies of it. Each edit first checks
 * that it changes something, then calls remember() with the old state, alters state_ and calls
 * changed(); that order keeps history and revisions matched. Between beginStroke() and
 * endStroke(), paint() skips both calls, and endStroke() makes them once for the whole stroke.
 */
#include "game/editor/LevelDraft.h"

namespace game {

LevelDraft::LevelDraft(std::string name) {
    state_.name = std::move(name);
    state_.grid = LevelChecker::emptyLevel();
    state_.lineup = BasicLineup();
}

bool LevelDraft::IsFixed(int column, int row) {
    return LevelChecker::fixedCellAt(column, row) != nullptr;
}

void LevelDraft::remember(const State& before) {
    undo_.push_back(before);
    // The oldest change is dropped at the limit. A new change also ends the redo line, since those
    // states no longer follow from this one.
    if (undo_.size() > kHistory) undo_.pop_front();
    redo_.clear();
}

// Every change gets a revision of its own, so that undoing back to the saved state reads
// as saved again.
void LevelDraft::changed() {
    // lastRevision_ never goes back, so numbers are not reused: saved at 3, undone to 2, then
    // edited gives 4, and saved() stays false.
    revision_ = state_.revision = ++lastRevision_;
}

void LevelDraft::beginStroke() {
    if (stroke_) return;
    stroke_ = true;
    strokeStart_ = state_;
}

bool LevelDraft::paint(int column, int row, LevelCell cell, bool mirrored) {
    bool any = false;
    // Column 3 is paired with 22. Without the mirror the same column comes twice, and the second
    // pass finds the cell already painted and skips it.
    for (int c : {column, mirrored ? MirrorColumn(column) : column}) {
        if (c < 0 || row < 0 || c >= LevelGrid::kSize || row >= LevelGrid::kSize) continue;
        if (IsFixed(c, row) || state_.grid.at(c, row) == cell) continue;
        // Remembered once, before the first cell changes, so that a mirrored pair is undone
        // together.
        if (!any && !stroke_) remember(state_);
        state_.grid.set(c, row, cell);
        any = true;
    }
    if (any && !stroke_) changed();
    return any;
}

void LevelDraft::endStroke() {
    if (!stroke_) return;
    stroke_ = false;
    // The comparison leaves the revision out; a stroke that ends with the cells as they began adds
    // nothing to the history.
    if (state_ == strokeStart_) return;
    remember(strokeStart_);
    changed();
}

void LevelDraft::clear() {
    if (state_.grid == LevelChecker::emptyLevel()) return;
    remember(state_);
    state_.grid = LevelChecker::emptyLevel();
    changed();
}

bool LevelDraft::replace(const LevelText& level, const std::string& name) {
    State next = state_;
    next.name = name;
    next.grid = level.grid;
    bool repaired = false;
    // The fixed cells go in first; the pass below then spares them through IsFixed().
    for (const FixedCell& fixed : LevelChecker::fixedCells()) {
        repaired |= next.grid.at(fixed.at.column, fixed.at.row) != fixed.cell;
        next.grid.set(fixed.at.column, fixed.at.row, fixed.cell);
    }
    // Cells that only the fixed places may hold (a stray spawn point, base or base wall)
    // become empty ground.
    for (int row = 0; row < LevelGrid::kSize; ++row)
        for (int column = 0; column < LevelGrid::kSize; ++column) {
            LevelCell cell = next.grid.at(column, row);
            bool fixedKind =
                cell == LevelCell::Spawn || cell == LevelCell::Base || cell == LevelCell::BaseWall;
            if (fixedKind && !IsFixed(column, row)) {
                next.grid.set(column, row, LevelCell::Empty);
                repaired = true;
            }
        }
    // A level without a line-up or pace keeps the present one.
    next.lineup = level.lineup.value_or(state_.lineup);
    next.pace = level.pace.value_or(state_.pace);
    if (!(next == state_)) {
        remember(state_);
        state_ = next;
        changed();
    }
    return repaired;
}

void LevelDraft::rename(const std::string& name) {
    if (name == state_.name) return;
    remember(state_);
    state_.name = name;
    changed();
}

void LevelDraft::setLineup(const Lineup& lineup, int pace) {
    if (lineup == state_.lineup && pace == state_.pace) return;
    remember(state_);
    state_.lineup = lineup;
    state_.pace = pace;
    changed();
}

void LevelDraft::setKind(int tank, int kind) {
    if (tank < 0 || tank >= kLineupTanks || kind < 1 || kind > kEnemyKinds) return;
    Lineup lineup = state_.lineup;
    lineup[size_t(tank)] = kind;
    setLineup(lineup, state_.pace);
}

bool LevelDraft::undo() {
    if (stroke_ || undo_.empty()) return false;
    redo_.push_back(state_);
    state_ = undo_.back();
    undo_.pop_back();
    // The restored state brings its own revision back, which is how saved() can become true again.
    revision_ = state_.revision;
    return true;
}

bool LevelDraft::redo() {
    if (stroke_ || redo_.empty()) return false;
    // No limit is needed here: undo and redo only move states between the two lists, so together
    // they never exceed what remember() allowed.
    undo_.push_back(state_);
    state_ = redo_.back();
    redo_.pop_back();
    revision_ = state_.revision;
    return true;
}

}  // namespace game
