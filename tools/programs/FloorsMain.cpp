// brickfire_floors TOP TABLE
// Checks that no source of the tree at TOP includes a file of a floor above its own; TABLE
// lists the floors from the ground up and the includes allowed to run up, with their
// reasons. One line per fault; the exit status is 1 if there was any.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/floors/Floors.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: brickfire_floors TOP TABLE\n");
        return 2;
    }
    const std::string tableName = argv[2];
    std::ifstream in(tableName);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", tableName.c_str());
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto table = tools::floors::ParseTable(text.str(), tableName, error);
    if (!table) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    const auto sources = tools::floors::ReadTree(argv[1], *table);
    const auto faults = tools::floors::Check(*table, sources, tableName);
    for (const auto& fault : faults)
        std::fprintf(stderr, "%s\n", fault.c_str());
    if (faults.empty())
        std::printf("%zu sources on %zu floors; %zu includes allowed to run up\n", sources.size(),
                    table->floors.size(), table->exceptions.size());
    return faults.empty() ? 0 : 1;
}
