// The consent screen (scene 0): the game's name over the battlefield, and the privacy
// notice with a button to read the policy and the OK that accepts it. A player who has
// accepted before never sees it: the screen passes on to the splash at once.
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiNavGroup.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"
#include "game/content/Advertising.h"
#include "game/content/Assets.h"
#include "game/content/FrontEndScenes.h"
#include "game/content/UiParts.h"
#include "game/frontend/GameLinks.h"
#include "game/frontend/ImmersiveModeEnabler.h"
#include "game/frontend/LoadGameAfterPP.h"
#include "game/frontend/OpenURLPPScript.h"
#include "game/frontend/QuitOnBackKey.h"
#include "game/frontend/isPrivacyPolicyAccepted.h"
#include "game/localisation/TextKeys.h"

namespace game {

namespace {

using engine::Object;
using engine::Vec2;

using ui::kGold;
using ui::kPaper;

// The notice, on the panel drawn for it: a title in its header strip, the text, and the two
// buttons below the panel's lower rule.
Object& Notice(Object& canvas, engine::AudioSource& click) {
    Object& pp = ui::Node(canvas, "PP", ui::kCentre, {640, 384}, {0, -36});
    ui::Picture(pp, art::kConsentPanel);
    pp.add<engine::UiNavGroup>();
    pp.add<QuitOnBackKey>();
    ui::KeyText(pp, "Title", text::Key("PrivacyPolicy"), {0.5f, 1}, {560, 40}, {0, -40}, 26, kGold);
    ui::KeyText(pp, "Text", text::Key("PrivacyPolicyText"), ui::kCentre, {580, 200}, {0, 8}, 21,
                kPaper);
    engine::UiButton& policy = ui::CaptionButton(pp, "PolicyButton", text::Key("ReadPrivacyPolicy"),
                                                 {0.5f, 0}, {280, 48}, {-140, 32}, &click);
    auto& opener = policy.object().add<OpenURLPPScript>();
    opener.url = GameLinks::Load(canvas.world().resources()).privacyPolicy;
    policy.onClick.bind([&opener] { opener.OpenURL(); });
    engine::UiButton& ok =
        ui::CaptionButton(pp, "OK", text::Key("OK"), {0.5f, 0}, {200, 48}, {170, 32}, &click);
    auto& accept = pp.add<LoadGameAfterPP>();
    accept.ppB = engine::refOf(&ok);
    ok.onClick.bind([&accept] { accept.Okay(); });
    pp.get<engine::UiNavGroup>()->first = engine::refOf(&ok);
    return pp;
}

}  // namespace

void BuildConsentScene(engine::World& world) {
    world.create("ImmersiveMode").add<ImmersiveModeEnabler>();
    ui::Battlefield(world, 0.38f);
    engine::AudioSource& click = ui::ClickSound(world);
    Object& canvas = ui::Canvas(world);
    Object& logo = ui::Node(canvas, "Logo", {0.5f, 1}, {330, 66}, {0, -66});
    ui::Picture(logo, art::kMenuTitle).raycastTarget = false;
    Object& pp = Notice(canvas, click);
    world.create("Consent").add<isPrivacyPolicyAccepted>().PP = pp.ref();
    AddAdvertising(world);
}

}  // namespace game
