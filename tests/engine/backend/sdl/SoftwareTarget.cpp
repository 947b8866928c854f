/*
 * Gives rendering tests a picture, a folder and a log they can inspect. Drawing goes through the
 * SDL renderer into a 32-bit surface in main memory, and reading a pixel flushes queued draws
 * first. Pictures are written as PNG files under a randomly named folder that goes away with its
 * owner. Log lines reach the capture through the engine's log sink from construction to
 * destruction.
 */
#include "SoftwareTarget.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/backend/png/Png.h"

namespace enginetest {

SoftwareTarget::SoftwareTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    // Records a failure without throwing, so the constructor still finishes.
    if (!renderer_) ADD_FAILURE() << "no software renderer: " << SDL_GetError();
}

SoftwareTarget::~SoftwareTarget() {
    // The renderer draws into the surface, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

engine::Color32 SoftwareTarget::pixel(int x, int y) {
    SDL_RenderFlush(renderer_);
    // The pitch counts bytes and may include padding, so the row is found on a byte pointer before
    // indexing by pixel.
    const auto* row =
        static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    engine::Color32 c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

TempFolder::TempFolder() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("brickfire-test-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    path_ = dir.string();
}

TempFolder::~TempFolder() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempFolder::writePng(const std::string& name, int width, int height,
                          const std::vector<engine::Color32>& topDown) const {
    engine::Image image(width, height);
    // The image counts rows from the bottom: with height 2, the first row given lands at y = 1.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, height - 1 - y, topDown[static_cast<size_t>(y * width + x)]);
    auto file = std::filesystem::path(path_) / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(engine::savePng(image, file.string()));
}

LogCapture::LogCapture() {
    engine::log::setSink(
        [this](engine::log::Level, std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() {
    // The sink holds a pointer to this object, so it must be gone before the lines are.
    engine::log::setSink({});
}

bool LogCapture::contains(const std::string& part) const {
    return count(part) > 0;
}

size_t LogCapture::count(const std::string& part) const {
    size_t n = 0;
    for (const std::string& l : lines_)
        if (l.find(part) != std::string::npos) ++n;
    return n;
}

}  // namespace enginetest
