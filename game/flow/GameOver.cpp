/*
 * Builds the lettering, plays the tune and then takes one of two paths through chained routines. A
 * record passes through showScore, which swaps the letters for the high-score screen; both paths
 * end in WaitAndLoadMenu. The score is compared before that routine zeroes it.
 */
#include "game/flow/GameOver.h"

#include "engine/audio/Audio.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/ads/UlvexInterstitial.h"
#include "game/flow/SceneRefs.h"
#include "game/frontend/PreferenceKeys.h"
#include "game/frontend/SceneIndex.h"

namespace game {

bool IsNewHighScore(int score, int storedBest) {
    // Both tests are strict: with 25000 stored, a score of 25000 is no record, nor is exactly
    // 20000 with 0 stored.
    return score > storedBest && score > GameOver::kRecordFloor;
}

void GameOver::onStart() {
    SetActive(ScreenScore, false);
    LoadLetters(kPicture);
    start(CreateMap());
}

engine::Routine GameOver::CreateMap() {
    PlaceLetters([](int j) { return kCell * static_cast<float>(j); });
    co_await engine::NextFrame{};
    Play(gameOver);
    SharedState& s = shared();
    // The tally may have stored this score already, but it leaves gameHiScore alone, so the old
    // best is still what is compared here.
    if (IsNewHighScore(s.score, s.gameHiScore)) {
        s.HiScore = s.gameHiScore = s.score;
        world().prefs().setInt(prefs::kHiScore, s.gameHiScore);
        start(showScore());
    } else {
        start(WaitAndLoadMenu());
    }
}

engine::Routine GameOver::showScore() {
    StopSoundOf(world(), "Sound - PlayerMove");
    co_await engine::WaitSeconds(kLettersAlone);
    RemoveLetters();
    SetActive(HighScore, true);
    Play(SoundHighScore);
    start(WaitAndLoadMenu());
}

engine::Routine GameOver::WaitAndLoadMenu() {
    SharedState& s = shared();
    // Kept for the high-score text before the score is zeroed.
    s.currScore = s.score;
    s.score = 0;
    co_await engine::WaitSeconds(kBeforeLoading);
    s.gameOverState = false;
    SetActive(Loading, true);
    co_await engine::WaitSeconds(1);
    UlvexInterstitial::ShowById(0);
    co_await engine::WaitSeconds(0.5f);
    world().loadScene(scenes::kMainMenu);
}

}  // namespace game
