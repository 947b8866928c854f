/*
 * Turns the text of a sound recipe into its settings and a list of voices. SoundRecipe::parse
 * hands the lines one by one to a Parser, which splits each into words that remember their columns
 * and acts on the first word. A voice line adds one voice, a tune line one per note that is not a
 * rest. The first fault fills `error` with file, line and column, and the check passes false back
 * up until parse returns nothing, so a half-filled recipe never leaves it.
 */
#include "tools/content/SoundRecipe.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace tools {

namespace {

std::optional<Wave> waveOf(const std::string& name) {
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "noise") return Wave::Noise;
    return std::nullopt;
}

// "A4" is 440 Hz; sharps as "C#5", flats as "Eb4".
std::optional<double> noteFrequency(const std::string& note) {
    static const std::map<char, int> steps{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                           {'G', -2}, {'A', 0},  {'B', 2}};
    // Two characters at least, so note[1] below exists.
    if (note.size() < 2 || !steps.count(note[0])) return std::nullopt;
    // Semitones from the A of the same octave, so C5 is -9 + 12 = 3 above A4, or about 523 Hz, and
    // Eb4 is -5 - 1 = -6, or about 311 Hz.
    int semitone = steps.at(note[0]);
    size_t i = 1;
    if (note[i] == '#')
        ++semitone, ++i;
    else if (note[i] == 'b')
        --semitone, ++i;
    // Exactly one character, an octave from 0 to 8, must be left. The length is tested first, so
    // "C#" is refused before note[2] is read.
    if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') return std::nullopt;
    semitone += (note[i] - '4') * 12;
    return 440.0 * std::pow(2.0, semitone / 12.0);
}

// A word of a line and the column of its first character.
struct Word {
    std::string text;
    int column = 0;
};

std::vector<Word> WordsOf(const std::string& line) {
    std::vector<Word> words;
    for (size_t i = 0; i < line.size();) {
        // '\r' counts as a gap, so Windows line ends leave no trace in the last word. Words are
        // never empty, which lets the parser look at text[0] unchecked.
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        size_t end = line.find_first_of(" \t\r", i);
        if (end == std::string::npos) end = line.size();
        // Columns count from 1, and a tab is one column.
        words.push_back({line.substr(i, end - i), static_cast<int>(i) + 1});
        i = end;
    }
    return words;
}

// What a number of a setting may be.
struct Range {
    double low, high;
    // Whether `low` itself is allowed; `high` always is.
    bool lowIncluded;
    const char* says;  // for the message: "from 0 to 1"
};
constexpr Range kPositiveSeconds{0, SoundRecipe::kMaxSeconds, false, "above 0 and at most 60"};
constexpr Range kSeconds{0, SoundRecipe::kMaxSeconds, true, "from 0 to 60"};
constexpr Range kHertz{0, 100000, false, "above 0 and at most 100000"};
constexpr Range kGain{0, 16, true, "from 0 to 16"};
constexpr Range kFraction{0, 1, true, "from 0 to 1"};
constexpr Range kRate{0, 10000, true, "from 0 to 10000"};

class Parser {
public:
    // Keeps a reference to the caller's error, which must live as long as the parser.
    Parser(const std::string& file, engine::SourceError& error) : file_(file), error_(error) {}

    bool line(const std::string& text, int lineNo, SoundRecipe& recipe) {
        // Kept for fail, which is called from every depth of the parsing with only a word at hand.
        lineNo_ = lineNo;
        const std::vector<Word> w = WordsOf(text);
        if (w.empty() || w[0].text[0] == '#') return true;
        const std::string& key = w[0].text;
        if (key == "rate" && w.size() == 2) {
            double rate = 0;
            if (!number(w[1], rate, kHertz)) return false;
            // Both rates are exact as doubles, so comparing with != is reliable here.
            if (rate != 22050 && rate != 44100) return fail(w[1], "rate is 22050 or 44100");
            recipe.sampleRate = static_cast<int>(rate);
            return true;
        }
        if (key == "length" && w.size() == 2) return number(w[1], recipe.length, kPositiveSeconds);
        if (key == "volume" && w.size() == 2) return number(w[1], recipe.volume, kGain);
        // An assignment, not a comparison: it sets the flag and returns true for success.
        if (key == "loop" && w.size() == 1) return recipe.loop = true;
        if (key == "voice" && w.size() >= 2) return voice(w, recipe);
        if (key == "tune" && w.size() >= 2) return tune(w, recipe);
        // A known key with the wrong number of words also ends here.
        return fail(w[0],
                    "expected rate, length, volume, loop, voice or tune, found \"" + key + "\"");
    }

    bool fail(const Word& at, const std::string& message) {
        error_ = {file_, lineNo_, at.column, message};
        return false;
    }

private:
    // A finite number within `range`, read whole ("1e999", "inf", "nan" and "3x" are not).
    bool number(const Word& word, double& out, const Range& range) {
        const char* first = word.text.data();
        const char* last = first + word.text.size();
        double v = 0;
        auto [end, ec] = std::from_chars(first, last, v);
        // from_chars reads "inf" and "nan" as values, and a NaN would pass the range test below
        // because comparisons with it are false. An `end` before `last` means trailing characters,
        // as in "3x".
        if (ec != std::errc() || end != last || !std::isfinite(v))
            return fail(word, "\"" + word.text + "\" is not a number");
        if (v > range.high || v < range.low || (!range.lowIncluded && v == range.low))
            return fail(word, "\"" + word.text + "\" must be " + range.says);
        // Written only on success, so a refused word leaves the old value in place.
        out = v;
        return true;
    }

    // The settings that voices and tunes share; `i` is at the first setting's name.
    bool settings(const std::vector<Word>& w, size_t i, Voice& v, std::vector<Word>* notes,
                  double* tempo) {
        for (; i < w.size(); ++i) {
            const Word& key = w[i];
            // Moves `i` on to the value it reads, and the loop's ++i then steps to the next
            // setting's name. `key` still refers to the name.
            auto next = [&](double& out, const Range& range) {
                if (i + 1 >= w.size()) return fail(key, "\"" + key.text + "\" needs a value");
                return number(w[++i], out, range);
            };
            bool ok = true;
            if (key.text == "start")
                ok = next(v.start, kSeconds);
            else if (key.text == "length")
                ok = next(v.length, kPositiveSeconds);
            else if (key.text == "pitch") {
                ok = next(v.pitchFrom, kHertz);
                // One pitch means a steady tone. A second value is taken only if the next word
                // starts with a digit: "pitch 440 220" sets both ends, while in "pitch 440 volume
                // 1" the word "volume" is left for the next turn.
                v.pitchTo = v.pitchFrom;
                if (ok && i + 1 < w.size() &&
                    std::isdigit(static_cast<unsigned char>(w[i + 1].text[0])))
                    ok = next(v.pitchTo, kHertz);
            } else if (key.text == "volume")
                ok = next(v.volume, kGain);
            else if (key.text == "attack")
                ok = next(v.attack, kSeconds);
            else if (key.text == "release")
                ok = next(v.release, kSeconds);
            else if (key.text == "decay")
                ok = next(v.decay, kRate);
            else if (key.text == "duty")
                ok = next(v.duty, kFraction);
            else if (key.text == "vibrato")
                ok = next(v.vibratoRate, kRate) && next(v.vibratoDepth, kFraction);
            else if (key.text == "tempo" && tempo)
                ok = next(*tempo, kRate) && (*tempo > 0 || fail(w[i], "tempo must be above 0"));
            else if (key.text == "notes" && notes) {
                notes->assign(w.begin() + static_cast<long>(i) + 1, w.end());
                return true;
            } else
                return fail(key, "unknown setting \"" + key.text + "\"");
            if (!ok) return false;
        }
        return true;
    }

    // Every voice ends within the longest sound there may be.
    bool fits(const Voice& v, const Word& at) {
        // Taken together because each may be within its own range and the sum still too long:
        // start 40 and length 30 end at 70.
        if (v.start + v.length <= SoundRecipe::kMaxSeconds) return true;
        return fail(at, "the sound would last past 60 seconds");
    }

    bool voice(const std::vector<Word>& w, SoundRecipe& recipe) {
        Voice v;
        auto wave = waveOf(w[1].text);
        if (!wave) return fail(w[1], "unknown wave \"" + w[1].text + "\"");
        v.wave = *wave;
        // Settings start at word 2, after "voice" and the wave. A sound that runs too long is
        // reported at the first word, since start and length may both be the cause.
        if (!settings(w, 2, v, nullptr, nullptr) || !fits(v, w[0])) return false;
        recipe.voices.push_back(v);
        return true;
    }

    // A tune becomes one voice per note: "C5/8" is an eighth note, "R/4" a quarter rest.
    bool tune(const std::vector<Word>& w, SoundRecipe& recipe) {
        Voice base;
        auto wave = waveOf(w[1].text);
        if (!wave) return fail(w[1], "unknown wave \"" + w[1].text + "\"");
        base.wave = *wave;
        // Set before the settings are read, so an attack or release on the line replaces these.
        // Start, length and pitch are replaced for each note further down.
        base.attack = 0.004;
        base.release = 0.03;
        std::vector<Word> notes;
        double tempo = 120;
        if (!settings(w, 2, base, &notes, &tempo)) return false;
        if (notes.empty()) return fail(w[0], "a tune needs notes");
        // Where the next note begins. Rests move it on as well, but add no voice.
        double t = base.start;
        for (const Word& note : notes) {
            auto slash = note.text.find('/');
            if (slash == std::string::npos)
                return fail(note, "note \"" + note.text + "\" has no /length");
            // The dot is cut from the number below: in "C5/8." the slash is at 2, so 5 - 2 - 1 - 1
            // = 1 character, "8", remains. With nothing after the slash the text is empty, which
            // number refuses.
            bool dotted = note.text.back() == '.';
            Word division{note.text.substr(slash + 1, note.text.size() - slash - 1 - dotted),
                          note.column + static_cast<int>(slash) + 1};
            double parts = 0;
            // The range excludes 0, so the division below has a divisor above 0.
            if (!number(division, parts, kHertz)) return false;
            // A beat is a quarter note: at tempo 120, "C5/8" is 4 / 8 = 0.5 beats of 0.5 s, so
            // 0.25 s, and "C5/8." is 0.375 s.
            double seconds = 4.0 / parts * (dotted ? 1.5 : 1.0) * 60.0 / tempo;
            std::string name = note.text.substr(0, slash);
            if (name != "R") {
                auto f = noteFrequency(name);
                if (!f) return fail(note, "unknown note \"" + name + "\"");
                Voice v = base;
                v.start = t;
                // Shorter than its slot, so that repeated notes stay apart: a slot of 0.25 s holds
                // a voice of 0.23 s.
                v.length = seconds * 0.92;
                v.pitchFrom = v.pitchTo = *f;
                if (!fits(v, note)) return false;
                recipe.voices.push_back(v);
            }
            t += seconds;
            // Tested after rests too, which fits never sees.
            if (t > SoundRecipe::kMaxSeconds)
                return fail(note, "the sound would last past 60 seconds");
        }
        return true;
    }

    std::string file_;
    engine::SourceError& error_;
    int lineNo_ = 0;
};

}  // namespace

std::optional<SoundRecipe> SoundRecipe::parse(const std::string& text, const std::string& fileName,
                                              engine::SourceError& error) {
    SoundRecipe recipe;
    Parser parser(fileName, error);
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        if (!parser.line(line, lineNo, recipe)) return std::nullopt;
    }
    if (recipe.voices.empty()) {
        error = {fileName, 0, 0, "no voices"};
        return std::nullopt;
    }
    return recipe;
}

std::optional<SoundRecipe> SoundRecipe::load(const std::string& path, engine::SourceError& error) {
    auto text = engine::ReadSourceFile(path, error);
    if (!text) return std::nullopt;
    return parse(*text, path, error);
}

}  // namespace tools
