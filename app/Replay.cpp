/*
 * Writes a game's input to a line-based text file and reads it back as input per frame.
 * ReplayRecorder goes through open, record and finish; ReplayPlayer::load reads the file, parse
 * checks it line by line up to the first error, and frame() then hands out the input. Both sides
 * remember the axes and buttons last held, which is what lets unchanged frames be left out of the
 * file. The recorder writes version 2, while the player also takes version 1. The Read helpers
 * have to accept whatever the writing functions put out, so the two change together.
 */
#include "app/Replay.h"

#include <cmath>
#include <sstream>

#include "engine/adnetwork/AdNetworkSettings.h"
#include "engine/base/NumberText.h"
#include "engine/storage/FileReader.h"
#include "engine/storage/PercentEscape.h"

namespace app {

namespace {

// Shared by the recorder, the header reader and its messages, so that they cannot drift apart.
constexpr const char* kMagic = "brickfire-replay";

// The shortest text that reads back as the same float.
std::string Number(float v) {
    // A rounded value would feed the replayed game a slightly different axis or position than the
    // recorded one, and the two runs could part.
    return engine::ShortestText(v);
}

// Takes a view so that callers can pass a slice of a token without copying it.
template <class T>
bool ReadNumber(std::string_view text, T& out) {
    return engine::ReadWhole(text, out);
}

// Splits at whitespace of any length, so a blank line gives no words and a carriage return at the
// end of a line disappears. Names and texts have to be escaped when written, or a space in them
// would start a new word.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Names come out in the order of kRecordedButtons. With none held the result is "-", so the fourth
// word of a line is never missing. Bits without a name in the table are left out.
std::string Buttons(uint32_t held) {
    std::string out;
    for (const auto& [button, name] : engine::kRecordedButtons)
        if (held & engine::bit(button)) out += (out.empty() ? "" : ",") + std::string(name);
    return out.empty() ? "-" : out;
}

// The letters must match the cases in ReadPointer. The return after the switch is reached only by
// a value outside the three kinds.
char KindLetter(engine::PointerEvent::Kind kind) {
    switch (kind) {
        case engine::PointerEvent::Kind::Down:
            return 'd';
        case engine::PointerEvent::Kind::Up:
            return 'u';
        case engine::PointerEvent::Kind::Move:
            return 'm';
    }
    return 'm';
}

// Built from the table that ReadButtons checks against, so the message lists exactly the accepted
// names.
std::string KnownButtons() {
    std::string names;
    for (const auto& [button, name] : engine::kRecordedButtons)
        names += std::string(names.empty() ? "" : ", ") + std::string(name);
    return names;
}

// Reverses Buttons(), but takes the names in any order: "Enter,Fire1" gives the same bits as
// "Fire1,Enter". `held` may contain part of the list when this fails.
bool ReadButtons(const std::string& text, uint32_t& held, std::string& error) {
    held = 0;
    if (text == "-") return true;
    std::istringstream in(text);
    for (std::string name; std::getline(in, name, ',');) {
        bool known = false;
        for (const auto& [button, recorded] : engine::kRecordedButtons)
            if (name == recorded) {
                if (held & engine::bit(button)) {
                    error = "button \"" + name + "\" is listed twice";
                    return false;
                }
                held |= engine::bit(button);
                known = true;
            }
        if (!known) {
            error = "unknown button \"" + name + "\" (expected " + KnownButtons() + " or -)";
            return false;
        }
    }
    return true;
}

// `error` is set before the checks so that the plain returns below need no message of their own.
// It stays set after a success too, so callers must go by the return value.
bool ReadPointer(const std::string& token, engine::PointerEvent& e, std::string& error) {
    error = "pointer event \"" + token + "\" is not like d0:640,360";
    auto colon = token.find(':'), comma = token.find(',');
    // The comma has to lie after the colon, because the unsigned length comma - colon - 1 below
    // would otherwise wrap to a huge number.
    if (token.size() < 2 || colon == std::string::npos || comma == std::string::npos ||
        comma < colon)
        return false;
    switch (token[0]) {
        case 'd':
            e.kind = engine::PointerEvent::Kind::Down;
            break;
        case 'u':
            e.kind = engine::PointerEvent::Kind::Up;
            break;
        case 'm':
            e.kind = engine::PointerEvent::Kind::Move;
            break;
        default:
            return false;
    }
    std::string_view t(token);
    // In "d0:640,360" the colon is at 2 and the comma at 6, so the slices are one character from
    // 1, "0", then three from 3, "640", then the rest, "360".
    if (!ReadNumber(t.substr(1, colon - 1), e.pointer) || e.pointer < 0) return false;
    if (!ReadNumber(t.substr(colon + 1, comma - colon - 1), e.position.x)) return false;
    if (!ReadNumber(t.substr(comma + 1), e.position.y)) return false;
    // Keeps a NaN or an infinity out of the positions, should the text spell one.
    return std::isfinite(e.position.x) && std::isfinite(e.position.y);
}

// "f0" / "f1": the focus lost / gained; "p1" / "p0": the app paused / resumed.
bool ReadNotice(const std::string& token, engine::AppNotice& n) {
    // Exactly two characters are required, so a pointer event cannot be mistaken for a notice: it
    // needs a colon and a comma besides its letter. `n` is untouched on failure, and parse() goes
    // on to the other forms.
    if (token.size() != 2 || (token[0] != 'f' && token[0] != 'p') ||
        (token[1] != '0' && token[1] != '1'))
        return false;
    n.kind = token[0] == 'f' ? engine::AppNotice::Kind::Focus : engine::AppNotice::Kind::Pause;
    n.value = token[1] == '1';
    return true;
}

// Accepts -1 and 1 themselves. `out` may hold the refused number on failure.
bool ReadAxis(const std::string& text, float& out) {
    return ReadNumber(text, out) && std::isfinite(out) && out >= -1.f && out <= 1.f;
}

// "key=value" words of a header, into `out` (a number, or a size "WxH", or a text).
bool Field(const std::string& word, const char* key, std::string& value) {
    // The '=' belongs to the prefix, so the key must match in full: for "level", the word
    // "level=3" gives "3" and "levels=3" does not match. An empty value matches too, and the
    // caller decides whether to take it.
    std::string prefix = std::string(key) + "=";
    if (word.rfind(prefix, 0) != 0) return false;
    value = word.substr(prefix.size());
    return true;
}

// Keeps the same limits as size() in Options.cpp. w and h may be changed on failure, so
// ReadHeaderV2 passes scratch variables.
bool ReadSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    return x != std::string::npos && ReadNumber(std::string_view(text).substr(0, x), w) &&
           ReadNumber(std::string_view(text).substr(x + 1), h) && w >= 160 && h >= 120 &&
           w <= 16384 && h <= 16384;
}

// Checks the filled header as a whole instead of reading text, so both version readers call it
// last. The first test lets the second one use *h.level after asking only about h.world.
bool ReadLevel(ReplayHeader& h, std::string& error) {
    if (h.world.has_value() != h.level.has_value()) {
        error = "world and level go together";
        return false;
    }
    if (h.world && (*h.world < 1 || *h.world > 5 || *h.level < 0 || *h.level > 35)) {
        error = "world must be 1 to 5 and level 0 (the level chooser) to 35";
        return false;
    }
    if (h.score < 0) {
        error = "the score must not be negative";
        return false;
    }
    return true;
}

// A score=S value; `error` stays as it is when the text is no number.
bool ReadScore(const std::string& text, ReplayHeader& h, std::string& error) {
    if (!ReadNumber(text, h.score)) return false;
    if (h.score < 0) {
        error = "the score must not be negative";
        return false;
    }
    return true;
}

// The words have a fixed order here: five, or six with a score. h.prefs stays unset, and parse()
// takes that as the mark of version 1 when it refuses pref, file and opened lines.
bool ReadHeaderV1(const std::vector<std::string>& w, ReplayHeader& h, std::string& error) {
    error =
        std::string("the first line must be \"") + kMagic + " 1 world=W level=L seed=N [score=S]\"";
    std::string world, level, seed, score;
    int wv = 0, lv = 0;
    if ((w.size() != 5 && w.size() != 6) || !Field(w[2], "world", world) ||
        !Field(w[3], "level", level) || !Field(w[4], "seed", seed) || !ReadNumber(world, wv) ||
        !ReadNumber(level, lv) || !ReadNumber(seed, h.seed) ||
        (w.size() == 6 && !Field(w[5], "score", score)))
        return false;
    // A score that is no number leaves the general message from the top in place; a negative one
    // brings its own.
    if (w.size() == 6 && !ReadScore(score, h, error)) return false;
    h.world = wv;
    h.level = lv;
    return ReadLevel(h, error);
}

// The words may come in any order, and a repeated key overwrites the earlier value. A word whose
// value does not parse falls through to the last else, so "seed=x" is reported as not one of the
// known forms.
bool ReadHeaderV2(const std::vector<std::string>& w, ReplayHeader& h, std::string& error) {
    // h.seed is not optional and starts at 1, so a separate flag has to tell whether the word was
    // there.
    bool seed = false;
    for (size_t i = 2; i < w.size(); ++i) {
        std::string v;
        int n = 0, width = 0, height = 0;
        if (Field(w[i], "seed", v) && ReadNumber(v, h.seed)) {
            seed = true;
        } else if (Field(w[i], "screen", v) && ReadSize(v, width, height)) {
            h.width = width;
            h.height = height;
        } else if (Field(w[i], "lang", v) && !v.empty()) {
            h.language = v;
        } else if (Field(w[i], "world", v) && ReadNumber(v, n)) {
            h.world = n;
        } else if (Field(w[i], "level", v) && ReadNumber(v, n)) {
            h.level = n;
        } else if (Field(w[i], "score", v)) {
            // Set before the call because ReadScore writes no message for a text that is no
            // number.
            error = "\"" + w[i] + "\" is not a score";
            if (!ReadScore(v, h, error)) return false;
        } else if (Field(w[i], "open", v) && (v == kOpensEditor || v == kOpensLevelFile)) {
            h.open = v;
        } else if (Field(w[i], "ads", v)) {
            std::string why;
            if (!engine::AdNetworkSettings::Parse(v, why)) {
                error = w[i] + ": " + why;
                return false;
            }
            h.ads = v;
        } else {
            error = "\"" + w[i] +
                    "\" is not one of seed=N, screen=WxH, lang=CODE, world=W, level=L, score=S, "
                    "ads=A, open=editor, open=level-file";
            return false;
        }
    }
    // Width and height are set together, so a test of the width covers both.
    if (!seed || !h.width || !h.language) {
        error = "the header needs seed=N, screen=WxH and lang=CODE";
        return false;
    }
    // A list that is present, though still empty, marks version 2; without it parse() would refuse
    // the pref, file and opened lines.
    h.prefs.emplace();
    if (h.open && h.world) {
        error = "a run opens a level or " + *h.open + ", not both";
        return false;
    }
    return ReadLevel(h, error);
}

// `error` starts with the version 2 form, which is what the user sees when the first word is wrong
// or the version is missing.
bool ReadHeader(const std::string& line, ReplayHeader& h, std::string& error) {
    std::vector<std::string> w = Words(line);
    error = std::string("the first line must be \"") + kMagic + " 2 seed=N screen=WxH lang=CODE\"";
    if (w.size() < 2 || w[0] != kMagic) return false;
    if (w[1] == "1") return ReadHeaderV1(w, h, error);
    if (w[1] == "2") return ReadHeaderV2(w, h, error);
    error = "replay format version " + w[1] + " is not known (this game reads versions 1 and 2)";
    return false;
}

// w[0] is "pref" itself, so the type is w[1], the key w[2] and the value w[3]. "pref i Accepted 1"
// sets e.number to 1, while "pref s Sound 01" keeps "01" as a text. Whether e.number is set is how
// open() picks the letter when writing.
bool ReadPref(const std::vector<std::string>& w, engine::Preferences::Entry& e,
              std::string& error) {
    error = "a preference is \"pref i KEY NUMBER\" or \"pref s KEY [TEXT]\"";
    if (w.size() < 3 || w.size() > 4 || !engine::percentUnescape(w[2], e.key)) return false;
    if (w[1] == "i") {
        int n = 0;
        if (w.size() != 4 || !ReadNumber(w[3], n)) return false;
        e.number = n;
        return true;
    }
    // Three words mean an empty text, because the writer leaves that word out; an integer needs
    // all four.
    return w[1] == "s" && (w.size() == 3 || engine::percentUnescape(w[3], e.text));
}

// "file PATH TEXT" and "opened NAME TEXT": a name and a text, both escaped; an empty text
// is left out.
bool ReadFileLine(const std::vector<std::string>& w, ReplayFile& file, std::string& error) {
    // w[0] is "file" or "opened", so one reader serves both. The two-word form does not touch
    // file.text, so callers must pass a fresh ReplayFile to get an empty text.
    error = "a file is \"" + w[0] + " NAME TEXT\", each with %XX escapes";
    if (w.size() < 2 || w.size() > 3 || !engine::percentUnescape(w[1], file.name)) return false;
    return w.size() == 2 || engine::percentUnescape(w[2], file.text);
}

// Escaping turns the newlines of a level file into %XX, which keeps the whole file on one line and
// in one word.
void WriteFileLine(std::ostream& out, const char* kind, const ReplayFile& file) {
    out << kind << " " << engine::percentEscape(file.name)
        << (file.text.empty() ? "" : " " + engine::percentEscape(file.text)) << "\n";
}

}  // namespace

// The first four words are read back by position and the rest by their form, so a new kind of
// token must not look like a pointer event, a notice or "t:". Pointer events keep their order
// among themselves, as do notices, but the order between the two kinds is not recorded.
std::string FormatReplayLine(uint64_t frame, const engine::InputFrame& input) {
    std::string line = std::to_string(frame) + " " + Number(input.horizontal) + " " +
                       Number(input.vertical) + " " + Buttons(input.buttons);
    for (const engine::PointerEvent& e : input.pointers)
        line += std::string(" ") + KindLetter(e.kind) + std::to_string(e.pointer) + ":" +
                Number(e.position.x) + "," + Number(e.position.y);
    for (const engine::AppNotice& n : input.notices)
        line += std::string(" ") + (n.kind == engine::AppNotice::Kind::Focus ? "f" : "p") +
                (n.value ? "1" : "0");
    // All text of the frame goes into one token, since parse() refuses a second one.
    if (!input.text.empty()) line += " t:" + engine::percentEscape(input.text);
    return line;
}

// ---- recorder ----

bool ReplayRecorder::open(const std::string& path, const ReplayHeader& h, std::string& error) {
    out_.open(path, std::ios::trunc);
    if (!out_) {
        error = "cannot write the replay \"" + path + "\"";
        return false;
    }
    // The fallbacks fill in what a version 1 header lacks; the reader refuses a version 2 header
    // without screen and lang.
    out_ << kMagic << " 2 seed=" << h.seed << " screen=" << h.width.value_or(1280) << "x"
         << h.height.value_or(720) << " lang=" << h.language.value_or("en");
    if (h.world) out_ << " world=" << *h.world << " level=" << h.level.value_or(1);
    if (h.score) out_ << " score=" << h.score;
    if (h.open) out_ << " open=" << *h.open;
    if (!h.ads.empty()) out_ << " ads=" << h.ads;
    out_ << "\n";
    // These lines must be written before any frame, because parse() refuses them afterwards. An
    // unset list writes nothing.
    for (const engine::Preferences::Entry& e :
         h.prefs.value_or(std::vector<engine::Preferences::Entry>{})) {
        if (e.number)
            out_ << "pref i " << engine::percentEscape(e.key) << " " << *e.number << "\n";
        else
            out_ << "pref s " << engine::percentEscape(e.key)
                 << (e.text.empty() ? "" : " " + engine::percentEscape(e.text)) << "\n";
    }
    for (const ReplayFile& file : h.files)
        WriteFileLine(out_, "file", file);
    // The reader takes this line only when the header has open=, so a caller that sets h.opened
    // must set h.open too.
    if (h.opened) WriteFileLine(out_, "opened", *h.opened);
    return true;
}

// Frame numbers must start at 1 or later and grow with each call, or parse() will refuse the file.
// last_ begins as a default InputFrame, as held_ does in the player, so both agree on the frames
// before the first line.
void ReplayRecorder::record(uint64_t frame, const engine::InputFrame& input) {
    // Only the held state carries over between lines; pointer events are the frame's own.
    engine::InputFrame held = input;
    // Masks out buttons without a name in the table; otherwise a change of such a button would
    // write a line that repeats the held state.
    uint32_t recorded = 0;
    for (const auto& [button, name] : engine::kRecordedButtons)
        recorded |= engine::bit(button);
    held.buttons &= recorded;
    bool changed = held.horizontal != last_.horizontal || held.vertical != last_.vertical ||
                   held.buttons != last_.buttons;
    if (!changed && input.pointers.empty() && input.notices.empty() && input.text.empty()) return;
    out_ << FormatReplayLine(frame, held) << "\n";
    // Only axes and buttons are compared with the next frame, so the frame's own events are not
    // kept in last_.
    held.pointers.clear();
    held.notices.clear();
    held.text.clear();
    last_ = held;
}

// `frames` must not be below the last frame recorded, or the reader refuses the end line.
bool ReplayRecorder::finish(uint64_t frames) {
    out_ << "end " << frames << "\n";
    out_.flush();
    // A stream that has failed stays failed, so this one test also covers the header and the lines
    // from record().
    return static_cast<bool>(out_);
}

// ---- player ----

std::optional<ReplayPlayer> ReplayPlayer::load(const std::string& path, std::string& error) {
    // The cap is 64 << 20, or 67108864 bytes, and bounds the text that parse() works on in memory.
    engine::FileContents file = engine::ReadRegularFile(path, kMaxFileBytes);
    if (file.status != engine::FileStatus::Read) {
        error = path + ": cannot read the replay: it " + file.problem;
        return std::nullopt;
    }
    return parse(file.bytes, path, error);
}

// `name` serves only the messages. A text without an "end" line is accepted, and end_ then stays
// unset.
std::optional<ReplayPlayer> ReplayPlayer::parse(const std::string& text, const std::string& name,
                                                std::string& error) {
    ReplayPlayer player;
    std::istringstream in(text);
    std::string line, why;
    int number = 0;
    // Returns nullopt so that a check can fail in one statement; `number` is captured by reference
    // and gives the current line.
    auto fail = [&](const std::string& message) {
        error = name + ":" + std::to_string(number) + ": " + message;
        return std::nullopt;
    };
    if (!std::getline(in, line)) {
        number = 1;
        return fail("the file is empty");
    }
    number = 1;
    if (!ReadHeader(line, player.header_, why)) return fail(why);
    uint64_t lastFrame = 0;
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> w = Words(line);
        if (w.empty()) return fail("empty line");
        // end_ doubles as the mark that the end line has been read.
        if (player.end_) return fail("nothing may follow the \"end\" line");
        if (w[0] == "pref") {
            engine::Preferences::Entry e;
            if (!player.header_.prefs) return fail("preferences come only in version 2 files");
            if (!player.lines_.empty()) return fail("preferences come before the first frame");
            if (!ReadPref(w, e, why)) return fail(why);
            player.header_.prefs->push_back(std::move(e));
            continue;
        }
        if (w[0] == "file" || w[0] == "opened") {
            ReplayFile file;
            if (!player.header_.prefs) return fail("files come only in version 2 files");
            if (!player.lines_.empty()) return fail("files come before the first frame");
            if (!ReadFileLine(w, file, why)) return fail(why);
            if (w[0] == "file") {
                player.header_.files.push_back(std::move(file));
                continue;
            }
            if (player.header_.opened) return fail("a run opens one file");
            if (!player.header_.open) return fail("an opened file needs open= in the header");
            player.header_.opened = std::move(file);
            continue;
        }
        if (w[0] == "end") {
            uint64_t end = 0;
            // N may equal the last frame; without any frame lines lastFrame is 0, so "end 0"
            // passes.
            if (w.size() != 2 || !ReadNumber(w[1], end) || end < lastFrame)
                return fail("the end line must be \"end N\", N at least the last frame");
            player.end_ = end;
            continue;
        }
        Line l{};
        if (w.size() < 4)
            return fail("expected: frame, horizontal, vertical, buttons, then pointer events");
        if (!ReadNumber(w[0], l.frame) || l.frame == 0)
            return fail("frame \"" + w[0] + "\" is not a frame number");
        // frame() walks the lines once and forward, which works only if their numbers strictly
        // increase.
        if (l.frame <= lastFrame)
            return fail("frame " + w[0] + " does not follow frame " + std::to_string(lastFrame));
        if (!ReadAxis(w[1], l.input.horizontal))
            return fail("horizontal axis \"" + w[1] + "\" is not a number from -1 to 1");
        if (!ReadAxis(w[2], l.input.vertical))
            return fail("vertical axis \"" + w[2] + "\" is not a number from -1 to 1");
        if (!ReadButtons(w[3], l.input.buttons, why)) return fail(why);
        // Pointer events are tried last, because ReadPointer supplies the message for a token that
        // fits none of the forms.
        for (size_t k = 4; k < w.size(); ++k) {
            engine::AppNotice n;
            if (ReadNotice(w[k], n)) {
                l.input.notices.push_back(n);
                continue;
            }
            if (w[k].rfind("t:", 0) == 0) {
                if (!l.input.text.empty() || !engine::percentUnescape(w[k].substr(2), l.input.text))
                    return fail("typed text \"" + w[k] + "\" is not one t:TEXT with %XX escapes");
                continue;
            }
            engine::PointerEvent e;
            if (!ReadPointer(w[k], e, why)) return fail(why);
            l.input.pointers.push_back(e);
        }
        lastFrame = l.frame;
        player.lines_.push_back(std::move(l));
    }
    return player;
}

engine::InputFrame ReplayPlayer::frame(uint64_t frame) {
    engine::InputFrame out;
    while (next_ < lines_.size() && lines_[next_].frame < frame) {  // frames the caller skipped
        held_ = lines_[next_++].input;
        held_.pointers.clear();
        held_.notices.clear();
        held_.text.clear();
    }
    if (next_ < lines_.size() && lines_[next_].frame == frame) {
        out = lines_[next_].input;
        held_ = out;
        held_.pointers.clear();
        held_.notices.clear();
        held_.text.clear();
        ++next_;
        return out;
    }
    return held_;
}

}  // namespace app
