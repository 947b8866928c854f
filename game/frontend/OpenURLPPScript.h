#pragma once
// The consent screen's policy button: opens the privacy-policy page in the web browser, as
// often as the player likes.

#include <string>

#include "engine/object/Component.h"

namespace game {

class OpenURLPPScript : public engine::Component {
public:
    std::string url;  // the privacy-policy page (GameLinks); empty: nothing opens

    void OpenURL();
};

}  // namespace game
