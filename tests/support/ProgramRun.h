#pragma once
// Runs the brickfire program of this build with this build's content, as a player or a
// script would, and reads the files it writes.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

struct ProgramRun {
    int exitCode = -1;
    std::string out;  // standard output and error together
};

inline ProgramRun Brickfire(const std::string& args) {
    // A run that hangs fails the test instead of holding it up for ever.
    std::string command = "timeout 300 " + std::string(BRICKFIRE_BINARY) + " --assets " +
                          BRICKFIRE_ASSET_DIR + " " + args + " 2>&1";
    ProgramRun r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
        r.out.append(buf, n);
    int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

inline std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A run's report without the one field that differs between equal runs.
inline std::string WithoutWallTime(std::string json) {
    auto at = json.find("\"wall_seconds\"");
    if (at != std::string::npos) json.erase(at, json.find(',', at) - at);
    return json;
}

}  // namespace testing_support
