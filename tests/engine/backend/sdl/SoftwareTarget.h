#pragma once
// Test helpers: a software renderer drawing into a surface in memory (no display needed),
// small pictures written into a temporary resource folder, and a log capture.

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/storage/Image.h"

namespace enginetest {

class SoftwareTarget {
public:
    SoftwareTarget(int width, int height);
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // The pixel at x, y from the top left, after everything queued has been drawn.
    engine::Color32 pixel(int x, int y);

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

// A folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return path_; }
    // Writes a picture as <name>.png below the folder; rows are given from the top.
    void writePng(const std::string& name, int width, int height,
                  const std::vector<engine::Color32>& topDown) const;

private:
    std::string path_;
};

// Every log line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    bool contains(const std::string& part) const;
    size_t count(const std::string& part) const;
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace enginetest
