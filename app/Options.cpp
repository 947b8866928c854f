/*
 * Turns the command line into an Options value or into one message for the user. parseOptions
 * walks the arguments once from left to right and checks the form and range of a value as it reads
 * it. Only after the walk does it check which options go together, so their order on the command
 * line does not matter there. The first problem found ends the parse with an empty result. File
 * names, languages and renderer names are stored as given, without a check.
 */
#include "app/Options.h"

#include <sstream>

#include "engine/adnetwork/AdNetworkSettings.h"
#include "engine/base/NumberText.h"

namespace app {

namespace {
// One template serves the int options and the 64-bit seed; the type of `out` selects the
// conversion.
template <class T>
bool number(const std::string& text, T& out) {
    return engine::ReadWhole(text, out);
}

// Splits at the first 'x', so "1280x720" gives w 1280 and h 720. The npos test has to come first,
// because npos + 1 wraps to 0 and the whole text would be read as the height. The limits are
// inclusive. w may already be changed when the height or a limit fails, and the caller then drops
// its whole Options.
bool size(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    return x != std::string::npos && number(text.substr(0, x), w) &&
           number(text.substr(x + 1), h) && w >= 160 && h >= 120 && w <= 16384 && h <= 16384;
}
}  // namespace

// The ranges and defaults quoted here are plain text, not derived from parseOptions or from the
// initial values in Options, so a change there needs the same change here.
std::string usage() {
    return "usage: brickfire [options]\n"
           "  --world W --level L   open level L (1-35) of world W (1-5) directly;\n"
           "                        level 0 opens the level chooser of world W\n"
           "                        (without them the game starts at its first screen)\n"
           "  --editor [FILE]       open the construction mode (with the level FILE on it)\n"
           "  --level-file FILE     play the level file FILE of the player's own\n"
           "  --headless            run without a window, as fast as possible\n"
           "  --autoplay            a built-in player steers the tank\n"
           "  --play-on             headless: play on after a level, until the main menu\n"
           "  --seed N              seed of the game's random generator (default 1)\n"
           "  --score N             the game's score as the level opens (default 0)\n"
           "  --seconds S           end the run after S game seconds (paused time counts too)\n"
           "  --report FILE|-       write the run's report as JSON (- for standard output)\n"
           "  --window WxH          window size (default 1280x720)\n"
           "  --fullscreen          start in fullscreen\n"
           "  --screenshot FILE --frames N   save frame N as PNG and exit\n"
           "  --frames N            stop after N frames\n"
           "  --record FILE         write the input of the game to FILE (with --replay: the\n"
           "                        replayed game again, in the current format)\n"
           "  --replay FILE         play back the game recorded in FILE (from its own start)\n"
           "  --lang CODE           language instead of the system's (en, ru, de, ...)\n"
           "  --renderer NAME       software, accelerated, or an SDL render driver\n"
           "  --prefs FILE          preferences file (default: the user's data folder; none "
           "headless)\n"
           "  --assets DIR          folder of the built game content\n"
           "  --ads fill|none|fail  the ad network: every load fills, none does, or every show\n"
           "                        fails; or a list: fill=0.7,delay=1,loadfail=0.1,showfail=0.2\n"
           "                        (default: fill in the window, none headless)\n"
           "  --continue yes|no     answer the offer of a life for a video, close the ads and\n"
           "                        resume after the video (headless default: no)\n"
           "  --verbose             log debug lines\n"
           "  --help                this text\n";
}

// `error` is written only when the parse fails; on success it keeps what the caller had in it. A
// repeated option overwrites its earlier value: "--seed 1 --seed 2" leaves 2. --help does not stop
// the walk, so a bad argument after it still fails the parse.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        // Bound to the element and not to the index, so the messages below still name the option
        // after value() has moved i on.
        const std::string& a = args[i];
        // Takes the next argument as it stands, even one that begins with a dash, which is how "-"
        // reaches --report. Moving i on keeps the loop from reading the value as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        // Accepts lo and hi themselves. `out` may hold a refused number on failure, so the callers
        // pass the scratch n and copy it on success only: "--world 6" puts 6 in n, but o.world
        // stays unset.
        auto intIn = [&](int lo, int hi, int& out) {
            if (!value(v)) return false;
            if (!number(v, out) || out < lo || out > hi) {
                error = a + " expects a number from " + std::to_string(lo) + " to " +
                        std::to_string(hi) + ", not \"" + v + "\"";
                return false;
            }
            return true;
        };
        int n = 0;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--autoplay")
            o.autoplay = true;
        else if (a == "--play-on")
            o.playOn = true;
        else if (a == "--fullscreen")
            o.fullscreen = true;
        else if (a == "--verbose")
            o.verbose = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--editor") {
            // Its file is optional: the next argument, unless it is an option.
            o.editor = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0 ? args[++i] : "";
        } else if (a == "--world") {
            if (!intIn(1, 5, n)) return std::nullopt;
            o.world = n;
        } else if (a == "--level") {
            // 0 is the level chooser, so code that uses o.level must not take it for a level
            // number.
            if (!intIn(0, 35, n)) return std::nullopt;
            o.level = n;
        } else if (a == "--score") {
            if (!intIn(0, 100000000, n)) return std::nullopt;
            o.score = n;
        } else if (a == "--frames") {
            if (!intIn(1, 100000000, n)) return std::nullopt;
            o.frames = n;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            // The seed is 64 bits wide, so intIn cannot read it. It goes straight into o, which is
            // dropped as a whole on failure.
            if (!number(v, o.seed)) {
                error = "--seed expects a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            std::istringstream in(v);
            double s = 0;
            // The number must reach the end of the text: "2.5" passes, while "2.5s" leaves the s
            // unread and is refused.
            if (!(in >> s) || !in.eof() || s <= 0) {
                error = "--seconds expects a positive number, not \"" + v + "\"";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            if (!size(v, o.windowWidth, o.windowHeight)) {
                error = "--window expects WIDTHxHEIGHT, such as 1280x720, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--ads") {
            if (!value(v)) return std::nullopt;
            std::string why;
            if (!engine::AdNetworkSettings::Parse(v, why)) {
                error = "--ads: " + why;
                return std::nullopt;
            }
            // The option keeps the text itself, not what Parse made of it.
            o.ads = v;
        } else if (a == "--continue") {
            if (!value(v)) return std::nullopt;
            if (v != "yes" && v != "no") {
                error = "--continue expects yes or no, not \"" + v + "\"";
                return std::nullopt;
            }
            o.continueAnswer = v == "yes";
        } else if (a == "--report" || a == "--screenshot" || a == "--lang" || a == "--renderer" ||
                   a == "--record" || a == "--replay" || a == "--prefs" || a == "--assets" ||
                   a == "--level-file") {
            if (!value(v)) return std::nullopt;
            // The last else stands for --assets, so an option added to the condition above needs
            // its own branch here, or its value would land in o.assets.
            if (a == "--report")
                o.report = v;
            else if (a == "--screenshot")
                o.screenshot = v;
            else if (a == "--lang")
                o.language = v;
            else if (a == "--renderer")
                o.renderer = v;
            else if (a == "--record")
                o.record = v;
            else if (a == "--replay")
                o.replay = v;
            else if (a == "--prefs")
                o.prefs = v;
            else if (a == "--level-file")
                o.levelFile = v;
            else
                o.assets = v;
        } else {
            // Stray words end here too, and so does "--seed=7", since an argument must equal an
            // option's name in full.
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    // Once this has passed, a test of o.world alone tells that both are set.
    if (o.world.has_value() != o.level.has_value()) {
        error = "--world and --level go together";
        return std::nullopt;
    }
    // --editor without a file holds an empty text and still counts as given, because the optional
    // is tested and not its text.
    if ((o.editor || o.levelFile) && o.world) {
        error = std::string(o.editor ? "--editor" : "--level-file") +
                " opens its own screen: leave out --world and --level";
        return std::nullopt;
    }
    if (o.editor && o.levelFile) {
        error = "--editor and --level-file each open a screen of their own: give one";
        return std::nullopt;
    }
    if (o.replay && (o.editor || o.levelFile)) {
        error = "--replay plays from the start it recorded: leave out --editor and --level-file";
        return std::nullopt;
    }
    if (o.screenshot && !o.frames) {
        error = "--screenshot needs --frames N";
        return std::nullopt;
    }
    if (o.screenshot && o.headless) {
        error = "--screenshot needs the window: leave out --headless";
        return std::nullopt;
    }
    if (o.replay && o.autoplay) {
        error = "--replay plays the recorded input: leave out --autoplay";
        return std::nullopt;
    }
    // A replay passes without --world because it brings its own start.
    if (o.playOn && !o.world && !o.replay && !o.levelFile) {
        error = "--play-on needs --world and --level, or --level-file";
        return std::nullopt;
    }
    // score is a plain int, so "--score 0" is the same as leaving the option out and passes
    // without a level.
    if (o.score && !o.world && !o.replay) {
        error = "--score needs --world and --level";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
