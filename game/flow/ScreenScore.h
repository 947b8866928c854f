#pragma once
// The score tally, the panel the referee opens once the field is cleared, whether the level
// was won or lost. It counts the kills up kind by kind with their points, one tick every
// 0.2 s, shows the total, and then leads on: to the next level, to the main menu at the end
// of a world, or to the game-over screen. It stores which levels have been cleared. A level
// of the player's own stores nothing and leads back to the editor, cleared or lost.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class AudioSource;
class WorldText;
}  // namespace engine

namespace game {

class ScreenScore : public engine::Component {
public:
    static constexpr int kLastLevel = 35;     // of a world
    static constexpr float kFirstWait = 1.f;  // before the first step of the count
    static constexpr float kStep = 0.2f;      // between two steps of the count
    static constexpr float kHold = 5.f;       // the total stands this long

    // The count displays of enemy tank levels 1 to 4; each holds one text.
    engine::Ref<engine::Object> FirstAIDead, SecondAIDead, ThirdAIDead, FourthAIDead;
    engine::Ref<engine::Object> AllScore;   // the game's score (holds one text)
    engine::Ref<engine::Object> AllAIDead;  // the total count (holds one text)
    engine::Ref<engine::Object> GameOverScreen;
    engine::Ref<engine::Object> Interface;  // the side panel, hidden during the tally
    engine::Ref<engine::Object> ScoreScreen;
    engine::Ref<engine::Object> Loading;
    engine::Ref<engine::WorldText> FAIPts, SAIPts, TAIPts, FrthAIPts;  // points of each kind
    engine::Ref<engine::WorldText> HiScore;
    engine::Ref<engine::AudioSource> soundScore;               // the tick of the count
    int FirstAI = 0, SecondAI = 0, ThirdAI = 0, FourthAI = 0;  // the counts shown so far

    void onStart() override;
    // The level's counters, and lives and tank level as at the start of a game.
    void clearStats();

    engine::Routine StartDynamicChange();
    engine::Routine DynamicChange();
    engine::Routine SecondDynamicChange();
    engine::Routine ThirdDynamicChange();
    engine::Routine FourthDynamicChange();
    engine::Routine allAIDead();
    engine::Routine WaitAndLoadLevel();

private:
    engine::Routine CountStep(int kind);
    engine::Routine CountOf(int kind);  // the named routine of kind 1 to 4
    engine::Routine ShowLoadingAndLoad(int scene);
    engine::Routine BackToTheEditor();
    void StoreWhatTheLevelEarned();
    int& Shown(int kind);
    void ShowKind(int kind);
};

}  // namespace game
