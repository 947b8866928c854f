#pragma once
// A template is a named factory: `build` fills a fresh root object (children, components and
// their data). Creating from it names the root "<name>(Clone)". `position`, `euler` and
// `scale` are the template's own transform, used when the caller gives none.

#include <functional>
#include <string>

#include "engine/base/Math.h"

namespace engine {

class Object;

struct Template {
    Template() = default;
    Template(std::string templateName, std::function<void(Object& root)> builder,
             Vec3 ownPosition = {}, Vec3 ownEuler = {}, Vec3 ownScale = {1, 1, 1})
        : name(std::move(templateName)),
          build(std::move(builder)),
          position(ownPosition),
          euler(ownEuler),
          scale(ownScale) {}

    std::string name;
    std::function<void(Object& root)> build;
    Vec3 position;
    Vec3 euler;
    Vec3 scale{1, 1, 1};
};

}  // namespace engine
