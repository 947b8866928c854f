#pragma once
// Puts the localised text on the world text of its object (a text among the sprites, such
// as a label over the field): the text carries its key until this component's creation step
// replaces it. For particular languages it also sets the text's size and font.

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "game/localisation/Languages.h"

namespace engine {
class WorldText;
}

namespace game {

struct AdditionalSettingForLanguage {
    Languages Language = Languages::Undefined;
    int FontSize = 0;      // the line's height in world units; 0 keeps the text's
    std::string FontFile;  // a font of the text renderer ("sans", "pixel"); empty keeps the text's
};

class LocalisedString : public engine::Component {
public:
    LocalisedString() = default;
    explicit LocalisedString(std::vector<AdditionalSettingForLanguage> settings)
        : AdditionalSettingForLanguages(std::move(settings)) {}

    // Applied in order when their language is the current one; a later one prevails.
    std::vector<AdditionalSettingForLanguage> AdditionalSettingForLanguages;
    engine::WorldText* CurrentTextMesh = nullptr;  // the world text of this object

    void onCreate() override;
};

}  // namespace game
