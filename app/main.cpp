/*
 * Turns the command line into options and runs the game with them, passing on its exit code;
 * arguments that do not parse give 2 and the usage on standard error, a help request 0 and the
 * usage on standard output.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Runner.h"

#ifdef __EMSCRIPTEN__
#include "engine/backend/web/Browser.h"
#endif

namespace {

int Start(const std::vector<std::string>& args) {
    std::string error;
    auto options = app::parseOptions(args, error);
    if (!options) {
        std::cerr << "brickfire: " << error << "\n\n" << app::usage();
        return 2;
    }
    if (options->help) {
        std::cout << app::usage();
        return 0;
    }
    return app::run(*options);
}

}  // namespace

int main(int argc, char** argv) {
    int code = Start(std::vector<std::string>(argv + 1, argv + argc));
#ifdef __EMSCRIPTEN__
    // A page outlives its program: it offers to play again.
    engine::browser::TellGameEnded(code);
#endif
    return code;
}
