#include "tools/content/SoundRecipe.h"

#include <cmath>
#include <fstream>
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
    if (note.size() < 2 || !steps.count(note[0])) return std::nullopt;
    int semitone = steps.at(note[0]);
    size_t i = 1;
    if (note[i] == '#')
        ++semitone, ++i;
    else if (note[i] == 'b')
        --semitone, ++i;
    if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') return std::nullopt;
    semitone += (note[i] - '4') * 12;
    return 440.0 * std::pow(2.0, semitone / 12.0);
}

class Parser {
public:
    Parser(const std::string& file, SourceError& error) : file_(file), error_(error) {}

    bool line(const std::string& text, int lineNo, SoundRecipe& recipe) {
        lineNo_ = lineNo;
        std::istringstream in(text);
        std::vector<std::string> w;
        for (std::string word; in >> word;)
            w.push_back(word);
        if (w.empty() || w[0][0] == '#') return true;
        if (w[0] == "rate" && w.size() == 2) {
            recipe.sampleRate = std::stoi(w[1]);
            if (recipe.sampleRate != 22050 && recipe.sampleRate != 44100)
                return fail("rate is 22050 or 44100");
            return true;
        }
        if (w[0] == "length" && w.size() == 2)
            return positive(recipe.length = std::stod(w[1]), "length");
        if (w[0] == "volume" && w.size() == 2)
            return positive(recipe.volume = std::stod(w[1]), "volume");
        if (w[0] == "loop" && w.size() == 1) return recipe.loop = true;
        if (w[0] == "voice" && w.size() >= 2) return voice(w, recipe);
        if (w[0] == "tune" && w.size() >= 2) return tune(w, recipe);
        return fail("expected rate, length, volume, loop, voice or tune, found \"" + w[0] + "\"");
    }

    bool fail(const std::string& message) {
        error_ = {file_, lineNo_, 0, message};
        return false;
    }

private:
    bool positive(double v, const char* what) {
        return v > 0 || fail(std::string(what) + " must be above 0");
    }

    // The settings that voices and tunes share; `i` is at the first setting's name.
    bool settings(const std::vector<std::string>& w, size_t i, Voice& v,
                  std::vector<std::string>* notes, double* tempo) {
        for (; i < w.size(); ++i) {
            const std::string& key = w[i];
            auto number = [&](double& out) {
                if (i + 1 >= w.size()) return fail("\"" + key + "\" needs a value");
                out = std::stod(w[++i]);
                return true;
            };
            bool ok = true;
            if (key == "start")
                ok = number(v.start);
            else if (key == "length")
                ok = number(v.length) && positive(v.length, "length");
            else if (key == "pitch") {
                ok = number(v.pitchFrom);
                v.pitchTo = v.pitchFrom;
                if (ok && i + 1 < w.size() && std::isdigit(static_cast<unsigned char>(w[i + 1][0])))
                    ok = number(v.pitchTo);
            } else if (key == "volume")
                ok = number(v.volume);
            else if (key == "attack")
                ok = number(v.attack);
            else if (key == "release")
                ok = number(v.release);
            else if (key == "decay")
                ok = number(v.decay);
            else if (key == "duty")
                ok = number(v.duty);
            else if (key == "vibrato")
                ok = number(v.vibratoRate) && number(v.vibratoDepth);
            else if (key == "tempo" && tempo)
                ok = number(*tempo) && positive(*tempo, "tempo");
            else if (key == "notes" && notes) {
                notes->assign(w.begin() + static_cast<long>(i) + 1, w.end());
                return true;
            } else
                return fail("unknown setting \"" + key + "\"");
            if (!ok) return false;
        }
        return true;
    }

    bool voice(const std::vector<std::string>& w, SoundRecipe& recipe) {
        Voice v;
        auto wave = waveOf(w[1]);
        if (!wave) return fail("unknown wave \"" + w[1] + "\"");
        v.wave = *wave;
        if (!settings(w, 2, v, nullptr, nullptr)) return false;
        recipe.voices.push_back(v);
        return true;
    }

    // A tune becomes one voice per note: "C5/8" is an eighth note, "R/4" a quarter rest.
    bool tune(const std::vector<std::string>& w, SoundRecipe& recipe) {
        Voice base;
        auto wave = waveOf(w[1]);
        if (!wave) return fail("unknown wave \"" + w[1] + "\"");
        base.wave = *wave;
        base.attack = 0.004;
        base.release = 0.03;
        std::vector<std::string> notes;
        double tempo = 120;
        if (!settings(w, 2, base, &notes, &tempo)) return false;
        if (notes.empty()) return fail("a tune needs notes");
        double t = base.start;
        for (const auto& note : notes) {
            auto slash = note.find('/');
            if (slash == std::string::npos) return fail("note \"" + note + "\" has no /length");
            double beats = 4.0 / std::stod(note.substr(slash + 1));
            if (note.size() > slash + 2 && note.back() == '.') beats *= 1.5;
            double seconds = beats * 60.0 / tempo;
            std::string name = note.substr(0, slash);
            if (name != "R") {
                auto f = noteFrequency(name);
                if (!f) return fail("unknown note \"" + name + "\"");
                Voice v = base;
                v.start = t;
                v.length = seconds * 0.92;
                v.pitchFrom = v.pitchTo = *f;
                recipe.voices.push_back(v);
            }
            t += seconds;
        }
        return true;
    }

    std::string file_;
    SourceError& error_;
    int lineNo_ = 0;
};

}  // namespace

std::optional<SoundRecipe> SoundRecipe::parse(const std::string& text, const std::string& fileName,
                                              SourceError& error) {
    SoundRecipe recipe;
    Parser parser(fileName, error);
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        try {
            if (!parser.line(line, lineNo, recipe)) return std::nullopt;
        } catch (const std::exception&) {  // std::stod on a bad number
            parser.fail("bad number in \"" + line + "\"");
            return std::nullopt;
        }
    }
    if (recipe.voices.empty()) {
        error = {fileName, 0, 0, "no voices"};
        return std::nullopt;
    }
    return recipe;
}

std::optional<SoundRecipe> SoundRecipe::load(const std::string& path, SourceError& error) {
    auto text = ReadSourceFile(path, error);
    if (!text) return std::nullopt;
    return parse(*text, path, error);
}

}  // namespace tools
