#include "app/Replay.h"

#include "engine/adnetwork/AdNetworkSettings.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/storage/FileReader.h"

namespace app {

namespace {

constexpr const char* kMagic = "brickfire-replay";

// The shortest text that reads back as the same float.
std::string Number(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

template <class T>
bool ReadNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

std::string Buttons(uint32_t held) {
    std::string out;
    for (const auto& [button, name] : engine::kRecordedButtons)
        if (held & engine::bit(button)) out += (out.empty() ? "" : ",") + std::string(name);
    return out.empty() ? "-" : out;
}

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
            error = "unknown button \"" + name + "\" (expected Fire1, Fire2, Back, Pause or -)";
            return false;
        }
    }
    return true;
}

bool ReadPointer(const std::string& token, engine::PointerEvent& e, std::string& error) {
    error = "pointer event \"" + token + "\" is not like d0:640,360";
    auto colon = token.find(':'), comma = token.find(',');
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
    if (!ReadNumber(t.substr(1, colon - 1), e.pointer) || e.pointer < 0) return false;
    if (!ReadNumber(t.substr(colon + 1, comma - colon - 1), e.position.x)) return false;
    if (!ReadNumber(t.substr(comma + 1), e.position.y)) return false;
    return std::isfinite(e.position.x) && std::isfinite(e.position.y);
}

bool ReadAxis(const std::string& text, float& out) {
    return ReadNumber(text, out) && std::isfinite(out) && out >= -1.f && out <= 1.f;
}

bool ReadHeader(const std::string& line, ReplayHeader& h, std::string& error) {
    std::vector<std::string> w = Words(line);
    error = std::string("the first line must be \"") + kMagic +
            " 1 world=W level=L seed=N [score=S] [ads=A]\"";
    if (w.size() < 5 || w.size() > 7 || w[0] != kMagic) return false;
    if (w[1] != "1") {
        error = "replay format version " + w[1] + " is not known (this game reads version 1)";
        return false;
    }
    auto field = [](const std::string& word, const char* key, auto& out) {
        std::string prefix = std::string(key) + "=";
        return word.rfind(prefix, 0) == 0 &&
               ReadNumber(std::string_view(word).substr(prefix.size()), out);
    };
    if (!field(w[2], "world", h.world) || !field(w[3], "level", h.level) ||
        !field(w[4], "seed", h.seed))
        return false;
    for (size_t i = 5; i < w.size(); ++i) {
        if (w[i].rfind("ads=", 0) == 0 && h.ads.empty()) {
            std::string why;
            h.ads = w[i].substr(4);
            if (engine::AdNetworkSettings::Parse(h.ads, why)) continue;
            error = "ads=" + h.ads + ": " + why;
            return false;
        }
        if (i != 5 || !field(w[i], "score", h.score)) return false;
    }
    if (h.world < 1 || h.world > 5 || h.level < 1 || h.level > 35) {
        error = "world must be 1 to 5 and level 1 to 35";
        return false;
    }
    if (h.score < 0) {
        error = "the score must not be negative";
        return false;
    }
    return true;
}

}  // namespace

std::string FormatReplayLine(uint64_t frame, const engine::InputFrame& input) {
    std::string line = std::to_string(frame) + " " + Number(input.horizontal) + " " +
                       Number(input.vertical) + " " + Buttons(input.buttons);
    for (const engine::PointerEvent& e : input.pointers)
        line += std::string(" ") + KindLetter(e.kind) + std::to_string(e.pointer) + ":" +
                Number(e.position.x) + "," + Number(e.position.y);
    return line;
}

// ---- recorder ----

bool ReplayRecorder::open(const std::string& path, const ReplayHeader& h, std::string& error) {
    out_.open(path, std::ios::trunc);
    if (!out_) {
        error = "cannot write the replay \"" + path + "\"";
        return false;
    }
    out_ << kMagic << " 1 world=" << h.world << " level=" << h.level << " seed=" << h.seed;
    if (h.score) out_ << " score=" << h.score;
    if (!h.ads.empty()) out_ << " ads=" << h.ads;
    out_ << "\n";
    return true;
}

void ReplayRecorder::record(uint64_t frame, const engine::InputFrame& input) {
    // Only the held state carries over between lines; pointer events are the frame's own.
    engine::InputFrame held = input;
    held.buttons &= engine::bit(engine::Button::Fire1) | engine::bit(engine::Button::Fire2) |
                    engine::bit(engine::Button::Back) | engine::bit(engine::Button::Pause);
    bool changed = held.horizontal != last_.horizontal || held.vertical != last_.vertical ||
                   held.buttons != last_.buttons;
    if (!changed && input.pointers.empty()) return;
    out_ << FormatReplayLine(frame, held) << "\n";
    held.pointers.clear();
    last_ = held;
}

bool ReplayRecorder::finish(uint64_t frames) {
    out_ << "end " << frames << "\n";
    out_.flush();
    return static_cast<bool>(out_);
}

// ---- player ----

std::optional<ReplayPlayer> ReplayPlayer::load(const std::string& path, std::string& error) {
    engine::FileContents file = engine::ReadRegularFile(path, kMaxFileBytes);
    if (file.status != engine::FileStatus::Read) {
        error = path + ": cannot read the replay: it " + file.problem;
        return std::nullopt;
    }
    return parse(file.bytes, path, error);
}

std::optional<ReplayPlayer> ReplayPlayer::parse(const std::string& text, const std::string& name,
                                                std::string& error) {
    ReplayPlayer player;
    std::istringstream in(text);
    std::string line, why;
    int number = 0;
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
        if (player.end_) return fail("nothing may follow the \"end\" line");
        if (w[0] == "end") {
            uint64_t end = 0;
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
        if (l.frame <= lastFrame)
            return fail("frame " + w[0] + " does not follow frame " + std::to_string(lastFrame));
        if (!ReadAxis(w[1], l.input.horizontal))
            return fail("horizontal axis \"" + w[1] + "\" is not a number from -1 to 1");
        if (!ReadAxis(w[2], l.input.vertical))
            return fail("vertical axis \"" + w[2] + "\" is not a number from -1 to 1");
        if (!ReadButtons(w[3], l.input.buttons, why)) return fail(why);
        for (size_t k = 4; k < w.size(); ++k) {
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
    }
    if (next_ < lines_.size() && lines_[next_].frame == frame) {
        out = lines_[next_].input;
        held_ = out;
        held_.pointers.clear();
        ++next_;
        return out;
    }
    return held_;
}

}  // namespace app
