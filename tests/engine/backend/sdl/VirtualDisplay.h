#pragma once
// An X display for tests that open windows: a virtual one (Xvfb) started for the test and
// stopped after it, or the display in DISPLAY when Xvfb is not installed. Tests skip when
// neither can be had.

#include <sys/types.h>
#include <string>

namespace enginetest {

class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ready() const { return ready_; }
    const std::string& whyNot() const { return whyNot_; }

private:
    bool start(const std::string& program);

    bool ready_ = false;
    std::string whyNot_;
    pid_t server_ = -1;
    std::string previousDisplay_;
    bool hadDisplay_ = false;
};

}  // namespace enginetest
