#include "engine/render/PixelFont.h"

#include <cctype>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"

namespace engine {

bool drawPixelText(Graphics& graphics, const DrawText& text, DrawList& list) {
    SpriteLibrary& lib = graphics.sprites();
    const Sprite* reference = lib.contains("font_48") ? lib.find("font_48") : nullptr;
    if (!reference || reference->rect.h <= 0) return false;
    float scale = text.pixelHeight / static_cast<float>(reference->rect.h);
    float advance = static_cast<float>(reference->rect.w) * scale;
    float width = advance * static_cast<float>(text.text.size());
    float x = text.align < 0   ? text.anchor.x
              : text.align > 0 ? text.anchor.x - width
                               : text.anchor.x - width / 2;
    float top = text.anchor.y - text.pixelHeight / 2;
    for (char raw : text.text) {
        int code = std::toupper(static_cast<unsigned char>(raw));
        std::string name = "font_" + std::to_string(code);
        if (code != ' ' && lib.contains(name)) {
            const Sprite* g = lib.find(name);
            if (g->textureId < 0) g->textureId = graphics.textureId(g->texture);
            DrawQuad q;
            q.texture = g->textureId;
            q.source = {static_cast<float>(g->rect.x), static_cast<float>(g->rect.y),
                        static_cast<float>(g->rect.w), static_cast<float>(g->rect.h)};
            float w = static_cast<float>(g->rect.w) * scale,
                  h = static_cast<float>(g->rect.h) * scale;
            q.corners[0] = {x, top};
            q.corners[1] = {x + w, top};
            q.corners[2] = {x + w, top + h};
            q.corners[3] = {x, top + h};
            q.color = text.color;
            list.add(q);
        }
        x += advance;
    }
    return true;
}

}  // namespace engine
