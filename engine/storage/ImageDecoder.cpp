/*
 * Builds an Image on top of decodeInto by handing it a callback that allocates the pixels once the
 * size is known.
 */
#include "engine/storage/ImageDecoder.h"

namespace engine {

static_assert(sizeof(Color32) == 4, "pixels are decoded straight into the picture");

std::optional<Image> ImageDecoder::decode(const std::vector<uint8_t>& bytes,
                                          const std::string& nameForLog, ImageLimits limits) const {
    std::vector<Color32> pixels;
    int width = 0, height = 0;
    auto into = [&](int w, int h) -> std::optional<PixelRows> {
        width = w;
        height = h;
        // Sized before data() is taken, as resizing may move the memory. A width of 3 gives a
        // pitch of 12 bytes.
        pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        return PixelRows{reinterpret_cast<uint8_t*>(pixels.data()),
                         static_cast<size_t>(w) * sizeof(Color32)};
    };
    if (!decodeInto(bytes, nameForLog, into, limits)) return std::nullopt;
    return Image(width, height, std::move(pixels));
}

}  // namespace engine
