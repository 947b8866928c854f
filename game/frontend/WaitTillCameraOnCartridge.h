#pragma once
// Starts the cartridge opening of the level chooser, each time its object is activated (the
// level screen opens it when no level has been chosen): the game runs again, the three
// cartridges are labelled with world numbers in the worlds' colours, the cartridge camera
// takes over from the main camera, and after 0.5 s the cartridge starts to move
// (`ScriptCartridge`), 0.2 s later the console's animation is switched on.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class WorldText;
}

namespace game {

class Pause;

class WaitTillCameraOnCartridge : public engine::Component {
public:
    engine::Ref<engine::WorldText> frstC, scndC, thrdC;  // left, centre, right
    engine::Ref<engine::Object> ScriptCartridge;         // carries CameraOnCartridge
    engine::Ref<engine::Object> AnimatorObject;          // its animator starts at the end
    engine::Ref<engine::Object> mainCam, CartridgeCam;
    engine::Ref<Pause> scriptPause;
    engine::Color fst, snd, trd, fth, ffth;  // the worlds' colours, filled by setColor

    void onEnable() override;
    void setColor();

    engine::Routine StartCartridge();

private:
    void LabelCartridges();
};

}  // namespace game
