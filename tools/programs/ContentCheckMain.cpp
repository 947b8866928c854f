// brickfire_contentcheck ASSET_DIR
// Checks the compiled content: every level picture is playable, the letter pictures exist
// at every world offset, and the enemy line-ups are well formed. One line per problem.

#include <cstdio>
#include <string>

#include "tools/content/ContentCheck.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: brickfire_contentcheck ASSET_DIR\n");
        return 2;
    }
    auto problems = tools::ContentCheck::run(argv[1]);
    for (const auto& problem : problems)
        std::fprintf(stderr, "%s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}
