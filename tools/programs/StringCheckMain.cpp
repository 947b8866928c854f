// brickfire_stringcheck TABLE...
// Checks string-table sources: each is well-formed, has no entry without "name" and no
// repeated key, and holds every key the game looks up (game/localisation/TextKeys.h).
// One line per problem, "file:line: message"; the exit status is 1 if there was any.

#include <cstdio>
#include <string>

#include "tools/content/StringTableCheck.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: brickfire_stringcheck TABLE...\n");
        return 2;
    }
    bool clean = true;
    for (int i = 1; i < argc; ++i) {
        for (const auto& problem : tools::StringTableCheck::checkFile(argv[i])) {
            std::fprintf(stderr, "%s\n", problem.text().c_str());
            clean = false;
        }
    }
    return clean ? 0 : 1;
}
