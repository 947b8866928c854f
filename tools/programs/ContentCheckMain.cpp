// brickfire_contentcheck ASSET_DIR
// brickfire_contentcheck --level FILE...
// The first form checks the compiled content: every level picture is playable and keeps to
// the design rules, the letter pictures exist at every world offset, and the enemy line-ups
// are well formed. The second checks single levels, sources (.txt) or pictures (.png),
// while they are being designed. One line per problem, and one per warning (a near-copy, a
// base without a shield...), which a designer should look at but which fails nothing; the
// exit status is 1 if there was any problem.

#include <cstdio>
#include <string>
#include <vector>

#include "tools/content/ContentCheck.h"

int main(int argc, char** argv) {
    std::vector<std::string> problems, warnings;
    if (argc >= 3 && std::string(argv[1]) == "--level") {
        for (int i = 2; i < argc; ++i) {
            auto found = tools::ContentCheck::checkLevelFile(argv[i], &warnings);
            problems.insert(problems.end(), found.begin(), found.end());
        }
    } else if (argc == 2) {
        problems = tools::ContentCheck::run(argv[1], &warnings);
    } else {
        std::fprintf(stderr,
                     "usage: brickfire_contentcheck ASSET_DIR\n"
                     "       brickfire_contentcheck --level FILE...\n");
        return 2;
    }
    for (const auto& warning : warnings)
        std::fprintf(stderr, "warning: %s\n", warning.c_str());
    for (const auto& problem : problems)
        std::fprintf(stderr, "%s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}
