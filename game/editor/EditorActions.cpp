/*
 * Moves levels between the shelf's files, the shipped resources and the one draft held in the
 * editor session. Loading parses or reads the source before the draft is touched, so a failure
 * leaves the session's level alone. The session's slot records which saved file the draft belongs
 * to; Save relies on it to tell its own file from another level's. KeepDraft and RestoreDraft
 * write and read the same text layout, so they must change together.
 */
#include "game/editor/EditorActions.h"

#include <algorithm>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/storage/Image.h"
#include "engine/storage/Resources.h"
#include "game/editor/EditorSession.h"
#include "game/enemies/Lineups.h"
#include "game/localisation/Localisation.h"
#include "game/localisation/TextKeys.h"
#include "game/world/Block.h"
#include "game/world/Loader.h"
#include "game/world/UserLevel.h"

namespace game::editing {

namespace {

using text::Key;

// Replaces the session's message, so a later call hides an earlier one; problems go to the log as
// well.
void Tell(const char* key, const std::string& detail = {}, bool problem = false) {
    editorSession().message = {key, detail, problem};
    if (problem) engine::log::warn("construction: ", key, " ", detail);
}

// A shipped level's picture, cell by cell in the colours of the table of cells.
std::optional<LevelGrid> ShippedGrid(const engine::Resources& resources, int world, int level) {
    auto picture = resources.loadImage(Loader::PictureName(level, std::to_string(world)),
                                       Loader::PictureLimits());
    if (!picture || picture->width() != LevelGrid::kSize || picture->height() != LevelGrid::kSize)
        return std::nullopt;
    LevelGrid grid;
    for (int row = 0; row < LevelGrid::kSize; ++row)
        for (int column = 0; column < LevelGrid::kSize; ++column) {
            engine::Color32 pixel = picture->pixel(column, row);
            // Forced opaque so that the picture's transparency cannot spoil the colour match
            // below. A colour that matches no painted kind leaves the cell as the new grid had it.
            pixel.a = 255;
            for (const cells::Kind& kind : cells::kKinds)
                if (kind.painted && PictureColour(kind.code) == pixel)
                    grid.set(column, row, *LevelGrid::cellOfCode(kind.code));
        }
    return grid;
}

Lineup ShippedLineup(const engine::Resources& resources, int level) {
    std::optional<std::string> lineups = resources.loadText("Data/lineups");
    // Levels count from 1 and the table from 0, so level 1 reads entry 0; the caller must pass a
    // level the table holds.
    return Lineups::Parse(lineups.value_or(""))[size_t(level - 1)];
}

}  // namespace

bool OpenText(const std::string& name, const std::string& text, const char* doneKey) {
    engine::SourceError error;
    std::optional<LevelText> level = LevelSource::parse(text, name + ".txt", error);
    if (!level) {
        Tell(Key("EditorFileError"), error.text(), true);
        return false;
    }
    EditorSession& session = editorSession();
    bool repaired = session.draft.replace(*level, LevelShelf::NameFrom(name));
    // Marked after the replacement, so that the opened level and not the former draft counts as
    // saved.
    session.draft.markSaved();
    // The text may come from outside the slots. Without a slot, Save refuses to write over a level
    // of the same name.
    session.slot.reset();
    if (repaired)
        Tell(Key("EditorFixedBack"), name);
    else
        Tell(doneKey, name);
    return true;
}

bool OpenFromShelf(LevelShelf::Part part, const std::string& name) {
    std::string problem;
    std::optional<std::string> text = Shelf().read(part, name, problem);
    if (!text) {
        Tell(Key("EditorFileError"), problem, true);
        return false;
    }
    if (!OpenText(name, *text, Key("EditorOpened"))) return false;
    // Set after OpenText, which clears the slot. A level from another part of the shelf stays
    // without one.
    if (part == LevelShelf::Part::Slots) editorSession().slot = name;
    return true;
}

std::string FreeName() {
    // In the player's language, kept to what a name may hold; the English one else.
    std::string base = LevelShelf::NameFrom(Localisation::GetString(Key("EditorNewLevel")));
    // The longer trial name leaves room for the number added below, so a translation that is too
    // long or has letters a name may not hold gives way to kNewName.
    if (!LevelShelf::IsName(base + " 99")) base = LevelDraft::kNewName;
    std::string name = base;
    // Numbering starts at 2: with "Fort" and "Fort 2" taken, the result is "Fort 3".
    for (int n = 2; Shelf().has(LevelShelf::Part::Slots, name); ++n)
        name = base + " " + std::to_string(n);
    return name;
}

void NameNewLevel() {
    LevelDraft& draft = editorSession().draft;
    // Undo and redo are asked too, so a level whose changes were taken back still counts as worked
    // on and is not replaced.
    const bool untouched = draft.revision() == 0 && !draft.canUndo() && !draft.canRedo();
    if (untouched) draft = LevelDraft(FreeName());
}

bool NameIsFree(const std::string& name) {
    const EditorSession& session = editorSession();
    // An empty slot equals no name, so a level without a slot needs a name the shelf does not
    // have.
    return session.slot == name || !Shelf().has(LevelShelf::Part::Slots, name);
}

bool Rename(const std::string& name) {
    if (!LevelShelf::IsName(name)) return false;
    if (!NameIsFree(name)) {
        Tell(Key("EditorNameTaken"), name, true);
        return false;
    }
    // Only the draft's name changes. The slot keeps the old name until Save, which then writes a
    // second file and leaves the old one in place.
    editorSession().draft.rename(name);
    return true;
}

namespace {
std::string FileText() {
    const LevelDraft& draft = editorSession().draft;
    return LevelSource::format(draft.text(), draft.name());
}
}  // namespace

bool Save() {
    EditorSession& session = editorSession();
    LevelDraft& draft = session.draft;
    // Another level in the slot of that name stays: the player renames this one first.
    if (!NameIsFree(draft.name())) {
        Tell(Key("EditorNameTaken"), draft.name(), true);
        return false;
    }
    std::string problem;
    if (!Shelf().write(LevelShelf::Part::Slots, draft.name(), FileText(), problem)) {
        Tell(Key("EditorCannotSave"), problem, true);
        return false;
    }
    // Reached only after a successful write, so a failed one leaves the level marked as unsaved
    // and its slot unchanged.
    draft.markSaved();
    session.slot = draft.name();
    Tell(Key("EditorSaved"), draft.name());
    return true;
}

bool Share() {
    const LevelDraft& draft = editorSession().draft;
    std::string problem;
    // A shared copy is not a save: the saved mark and the slot stay as they were.
    if (!Shelf().write(LevelShelf::Part::Shared, draft.name(), FileText(), problem)) {
        Tell(Key("EditorCannotSave"), problem, true);
        return false;
    }
    const std::string where = Shelf().where(LevelShelf::Part::Shared, draft.name());
    engine::log::info("construction: shared as ", where);
    Tell(Key("EditorShared"), "shared/" + draft.name() + ".txt");
    return true;
}

bool StartFrom(const engine::Resources& resources, int world, int level) {
    std::optional<LevelGrid> grid = ShippedGrid(resources, world, level);
    if (!grid) {
        Tell(Key("EditorFileError"), Loader::PictureName(level, std::to_string(world)), true);
        return false;
    }
    // The line-up depends on the level number alone; the world picks just the picture. That number
    // also becomes the pace below.
    const Lineup lineup = ShippedLineup(resources, level);
    const std::string name = "World " + std::to_string(world) + " Level " + std::to_string(level);
    editorSession().draft.replace({*grid, lineup, level}, name);
    editorSession().slot.reset();
    Tell(Key("EditorOpened"), name);
    return true;
}

bool TakeLineupOf(const engine::Resources& resources, int level) {
    // The pace limits double as the range of shipped levels, and keep the table index in
    // ShippedLineup in range.
    if (level < LevelSource::kSlowestPace || level > LevelSource::kFastestPace) return false;
    editorSession().draft.setLineup(ShippedLineup(resources, level), level);
    return true;
}

namespace {
constexpr const char* kDraftName = "Draft";
constexpr std::string_view kSlotLine = "; slot ";

// The first line of a text, without its line break.
std::string_view FirstLine(std::string_view text) {
    // Without a line break find() gives npos, and the minimum turns that into the whole text.
    return text.substr(0, std::min(text.find('\n'), text.size()));
}
}  // namespace

bool KeepDraft() {
    const EditorSession& session = editorSession();
    std::string text = FileText();
    if (session.slot) {
        // The slot goes on the second line, where RestoreDraft looks for it. The parser must
        // accept that line, because the whole text is parsed again.
        const size_t afterTitle = text.find('\n') + 1;
        text.insert(afterTitle, std::string(kSlotLine) + *session.slot + "\n");
    }
    std::string problem;
    if (Shelf().write(LevelShelf::Part::Draft, kDraftName, text, problem)) return true;
    engine::log::warn("construction: the level being built cannot be kept: ", problem);
    return false;
}

bool RestoreDraft() {
    std::string problem;
    if (!Shelf().has(LevelShelf::Part::Draft, kDraftName)) return false;
    std::optional<std::string> text = Shelf().read(LevelShelf::Part::Draft, kDraftName, problem);
    engine::SourceError error;
    std::optional<LevelText> level =
        text ? LevelSource::parse(*text, "draft/Draft.txt", error) : std::nullopt;
    if (!level) {
        engine::log::warn("construction: the level last built cannot be taken back: ",
                          text ? error.text() : problem);
        return false;
    }
    // "; NAME", then "; slot SLOT" when it was opened from or saved to one.
    std::string_view rest = *text;
    // Drops the two characters before the name, so "; Fort" gives "Fort"; the minimum guards a
    // shorter line.
    const std::string name =
        LevelShelf::NameFrom(FirstLine(rest).substr(std::min<size_t>(2, rest.size())));
    rest.remove_prefix(std::min(rest.size(), FirstLine(rest).size() + 1));
    std::optional<std::string> slot;
    if (FirstLine(rest).rfind(kSlotLine, 0) == 0) {
        const std::string named(FirstLine(rest).substr(kSlotLine.size()));
        // The slot's file may have gone since the draft was kept; the level then comes back
        // without a slot.
        if (Shelf().has(LevelShelf::Part::Slots, named)) slot = named;
    }
    EditorSession& session = editorSession();
    // A new draft drops the former level's undo history before the kept level goes in.
    session.draft = LevelDraft(name);
    session.draft.replace(*level, name);
    session.slot = slot;
    // Unsaved, unless its slot holds it as it is.
    std::optional<std::string> stored =
        slot ? Shelf().read(LevelShelf::Part::Slots, *slot, problem) : std::nullopt;
    // FileText() reads the session's draft, so this must follow the replacement. It leaves out the
    // slot line, which lets the two texts match. A name that differs from the slot's is a rename
    // not yet saved.
    if (stored && *slot == name && *stored == FileText()) session.draft.markSaved();
    return true;
}

std::vector<std::string> PlayProblems() {
    return LevelChecker::check(editorSession().draft.grid());
}

bool BeginPlay() {
    const LevelDraft& draft = editorSession().draft;
    if (!PlayProblems().empty()) {
        Tell(Key("EditorNoWay"), {}, true);
        return false;
    }
    BeginUserLevel(UserLevel::From(draft.name(), draft.text()));
    // Cleared so that an old message does not greet the player on coming back.
    editorSession().message = {};
    return true;
}

}  // namespace game::editing
