/*
 * Finds an X server on the search path, starts it as a child process and points DISPLAY at it. The
 * child reports its display number through a pipe, and the parent waits for that before declaring
 * the display ready. If this fails, a non-empty DISPLAY from before is used instead. The
 * destructor stops the child and puts the environment back.
 */
#include "VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace enginetest {

namespace {
std::string findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        std::filesystem::path p = std::filesystem::path(dir) / name;
        if (access(p.c_str(), X_OK) == 0) return p.string();
    }
    return {};
}
}  // namespace

VirtualDisplay::VirtualDisplay() {
    if (const char* d = std::getenv("DISPLAY")) {
        hadDisplay_ = true;
        previousDisplay_ = d;
    }
    std::string xvfb = findProgram("Xvfb");
    // On success DISPLAY already names the new server. On failure it is untouched, so the fallback
    // below can still use it.
    if (!xvfb.empty() && start(xvfb)) return;
    if (hadDisplay_ && !previousDisplay_.empty()) {
        ready_ = true;  // no virtual display: the one there is will do
        return;
    }
    // Keeps the more exact reason if the start has already left one.
    if (whyNot_.empty()) whyNot_ = "no display: neither Xvfb nor DISPLAY is there";
}

bool VirtualDisplay::start(const std::string& program) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    server_ = fork();
    if (server_ == 0) {
        close(fds[0]);
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        std::string fd = std::to_string(fds[1]);
        // With -displayfd the server picks a free display number itself and writes it to the
        // inherited pipe end.
        execl(program.c_str(), program.c_str(), "-displayfd", fd.c_str(), "-screen", "0",
              "1280x800x24", "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        // Reached if execl fails. _exit leaves without running the exit handlers or flushing the
        // buffers copied from the test process.
        _exit(127);
    }
    // While the parent held a write end, a server that died would never show as end of file, and
    // the read below would wait for its timeout.
    close(fds[1]);
    if (server_ < 0) {
        close(fds[0]);
        return false;
    }
    // The server writes its display number once it takes connections.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    // Ends at the newline, at end of file, or after ten seconds without a byte. "99" and a newline
    // give DISPLAY ":99".
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty()) {
        whyNot_ = "Xvfb did not start";
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
        // Already reaped here, so the destructor must not signal that process id again.
        server_ = -1;
        return false;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    ready_ = true;
    return true;
}

VirtualDisplay::~VirtualDisplay() {
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
    if (hadDisplay_)
        setenv("DISPLAY", previousDisplay_.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

}  // namespace enginetest
