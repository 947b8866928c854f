#pragma once
// The level being built in the construction mode: its field, its enemies' line-up and
// pace, and its name. Every change can be undone and redone, a stroke of the brush (one
// drag, however many cells it paints) as one change. The fixed cells (the spawn points and
// the ground beside them, the base and its walls, the player's start) never change.

#include <deque>
#include <string>

#include "game/world/LevelChecker.h"
#include "game/world/LevelSource.h"
#include "game/world/Lineup.h"

namespace game {

class LevelDraft {
public:
    static constexpr size_t kHistory = 200;  // changes that can be undone
    static constexpr const char* kNewName = "My level";

    // An empty level, its fixed cells only.
    LevelDraft() : LevelDraft(kNewName) {}
    explicit LevelDraft(std::string name);

    const std::string& name() const { return state_.name; }
    const LevelGrid& grid() const { return state_.grid; }
    const Lineup& lineup() const { return state_.lineup; }
    int pace() const { return state_.pace; }
    // With its line-up and pace, as its file holds it.
    LevelText text() const { return {state_.grid, state_.lineup, state_.pace}; }

    // The fixed cell at (column, row) keeps its place whatever is painted over it.
    static bool IsFixed(int column, int row);
    // The column a mirrored stroke also paints: the field's other half, right to left.
    static int MirrorColumn(int column) { return LevelGrid::kSize - 1 - column; }

    // A stroke gathers the cells it paints into one change.
    void beginStroke();
    // Paints (column, row), and its mirror image with `mirrored`, except fixed cells and
    // cells outside the field. True when a cell changed.
    bool paint(int column, int row, LevelCell cell, bool mirrored);
    void endStroke();
    bool inStroke() const { return stroke_; }

    // Each one change.
    void clear();  // every cell but the fixed ones empty
    // Another level on the field (a template, a saved slot, a file): its fixed cells are put
    // back in their places. True when any was not.
    bool replace(const LevelText& level, const std::string& name);
    void rename(const std::string& name);
    void setLineup(const Lineup& lineup, int pace);
    void setKind(int tank, int kind);  // tank 0..19, kind 1..4

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    bool undo();
    bool redo();

    // What was saved last (under its name) is what the draft holds.
    bool saved() const { return savedAt_ == revision_; }
    // Changes with every change, and back with undo and redo.
    long revision() const { return revision_; }
    void markSaved() { savedAt_ = revision_; }

private:
    struct State {
        std::string name;
        LevelGrid grid;
        Lineup lineup;
        int pace = LevelSource::kSlowestPace;
        long revision = 0;
        bool operator==(const State& o) const {
            return name == o.name && grid == o.grid && lineup == o.lineup && pace == o.pace;
        }
    };
    void remember(const State& before);  // `before` joins the changes to undo
    void changed();

    State state_;
    State strokeStart_;
    bool stroke_ = false;
    std::deque<State> undo_, redo_;
    // A new draft is an empty field: nothing in it to lose until it is painted.
    long revision_ = 0, lastRevision_ = 0, savedAt_ = 0;
};

}  // namespace game
