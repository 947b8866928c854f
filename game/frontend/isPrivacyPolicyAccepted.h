#pragma once
// The consent screen's start: a first launch stores "Accepted" as 0 and leaves the privacy
// notice up for the player; once the policy has been accepted, the screen hides the notice
// and moves on to the splash screen at once.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace game {

class LoadGameAfterPP;

class isPrivacyPolicyAccepted : public engine::Component {
public:
    engine::Ref<engine::Object> PP;  // the consent panel
    engine::Ref<LoadGameAfterPP> loadGameAfterPP;

    void onCreate() override;
};

}  // namespace game
