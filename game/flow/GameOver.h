#pragma once
// The game-over screen, opened by the score tally: GAME OVER spelled with blocks from
// letter picture 999, its tune, and with a new high score the record stored and, five
// seconds later, the high-score screen. Then back to the main menu.

#include "engine/base/Ref.h"
#include "game/flow/LetterScreen.h"

namespace engine {
class AudioSource;
}

namespace game {

// A game's score makes a new high score when it beats the stored best and 20000.
bool IsNewHighScore(int score, int storedBest);

class GameOver : public LetterScreen {
public:
    static constexpr int kPicture = 999;
    static constexpr int kRecordFloor = 20000;
    static constexpr float kLettersAlone = 5.f;  // GAME OVER before the high-score screen
    static constexpr float kBeforeLoading = 3.f;

    engine::Ref<engine::Object> ScreenScore;
    engine::Ref<engine::Object> HighScore;  // the high-score screen, inactive until needed
    engine::Ref<engine::Object> Loading;
    engine::Ref<engine::AudioSource> gameOver;  // the tune
    engine::Ref<engine::AudioSource> SoundHighScore;

    void onStart() override;

    engine::Routine CreateMap();
    engine::Routine showScore();
    engine::Routine WaitAndLoadMenu();
};

}  // namespace game
