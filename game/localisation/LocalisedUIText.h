#pragma once
// Puts the localised text on the UI text of its object: the text carries its key until this
// component's creation step replaces it by the entry of the current string table. For
// particular languages it also switches the text's font or size (a script the usual font
// lacks, a language whose words run longer than the text's box allows).

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "game/localisation/Languages.h"

namespace engine {
class UiText;
}

namespace game {

struct AdditionalSettingForUIText {
    Languages Language = Languages::Undefined;
    std::string FontFile;  // a font of the text renderer ("sans", "pixel"); empty keeps the text's
    float FontSize = 0;    // canvas units; 0 keeps the text's size
};

class LocalisedUIText : public engine::Component {
public:
    LocalisedUIText() = default;
    explicit LocalisedUIText(std::vector<game::AdditionalSettingForUIText> settings)
        : AdditionalSettingForUIText(std::move(settings)) {}

    // Applied in order when their language is the current one; a later one prevails.
    std::vector<game::AdditionalSettingForUIText> AdditionalSettingForUIText;
    engine::UiText* CurrentText = nullptr;  // the UI text of this object, found at creation

    void onCreate() override;
};

}  // namespace game
