/*
 * Switches the bar's parts on and off for the screen being entered and keeps its star displays in
 * step with play. A GoTo method touches just the parts it names, so the others stay as the
 * previous screen left them. The total taken at level start waits in starsOnLevelStart_ for the
 * win look, so GoToGameplay or RestartLevelGUI has to run before GoToWinScreen. An empty Ref skips
 * its part.
 */
#include "src/ui/top_bar_ui.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "src/audio/audio_switches.hpp"
#include "src/common/game_settings.hpp"
#include "src/common/singleton.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/progression/player_progression.hpp"
#include "src/services/social_manager.hpp"
#include "src/ui/backbutton.hpp"
#include "src/ui/star_ui.hpp"
#include "src/ui/stars_progression.hpp"

namespace game {

void TopBarUI::Init() {
    // Both pointers are handed over as they stand, so they have to be set before Init runs.
    if (StarsProgression* s = starsProgression.get()) s->Init(playerProgression, levelDatabase);
    UpdateSwitches();
}

void TopBarUI::OnEnable() {
    KeepWhileActive(LevelController::OnStarCollected().Add([this](int n) { OnStarCollected(n); }));
}

void TopBarUI::SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

// Takes a running count, not an index: with three icons, 2 lights the first two, 5 lights all
// three and 0 none. Nothing is turned off here; that is left to TurnOffLevelStars.
void TopBarUI::OnStarCollected(int starsCollected) {
    for (int i = 0; i < starsCollected && i < static_cast<int>(starsLevelUI.size()); ++i)
        if (StarUI* star = starsLevelUI[i].get()) star->TurnOn();
}

void TopBarUI::TurnOffLevelStars() {
    for (auto& star : starsLevelUI)
        if (StarUI* s = star.get()) s->TurnOff();
}

void TopBarUI::ShowTotal() {
    if (StarsProgression* s = starsProgression.get()) {
        s->UpdateGUI();
        s->gameObject().SetActive(true);
    }
}

// Without a progression the stored total is 0, not -1, so GoToWinScreen then shows 0 instead of
// falling back to UpdateGUI.
void TopBarUI::TakeStarsOnLevelStart() {
    starsOnLevelStart_ = playerProgression ? playerProgression->GetNumStarsColllected() : 0;
}

void TopBarUI::ShowSwitches(bool shown) {
    SetShown(btToggleMusic, shown);
    SetShown(btToggleEffects, shown);
}

// The bar keeps no copy of the audio state. Init and the two toggles are the callers, so a switch
// changed elsewhere keeps its old picture until one of them runs.
void TopBarUI::UpdateSwitches() {
    auto look = [](const engine::Ref<engine::GameObject>& button, const engine::Sprite& sprite) {
        if (engine::GameObject* go = button.get())
            if (auto* image = go->GetComponent<engine::Image>()) image->sprite = sprite;
    };
    look(btToggleMusic, AudioSwitches::IsMusicOn() ? spriteMusicOn : spriteMusicOff);
    look(btToggleEffects, AudioSwitches::AreEffectsOn() ? spriteSoundOn : spriteSoundOff);
}

void TopBarUI::ToggleMusic() {
    AudioSwitches::SetMusicOn(!AudioSwitches::IsMusicOn());
    UpdateSwitches();
}

void TopBarUI::ToggleEffects() {
    AudioSwitches::SetEffectsOn(!AudioSwitches::AreEffectsOn());
    UpdateSwitches();
}

void TopBarUI::GoToGameplay() {
    TakeStarsOnLevelStart();
    SetInteractable(true);
    ShowSwitches(false);
    SetShown(btRestart, true);
    SetShown(btPlayGames, false);
    TurnOffLevelStars();
    SetShown(starsLevelGroup, true);
    if (StarsProgression* s = starsProgression.get()) s->gameObject().SetActive(false);
}

void TopBarUI::GoToLevelSelection() {
    SetShown(btRestart, false);
    SetShown(btPlayGames, true);
    SetShown(starsLevelGroup, false);
    ShowSwitches(true);
    ShowTotal();
}

void TopBarUI::GoToTapToStart() {
    SetShown(btRestart, false);
    SetShown(btPlayGames, false);
    ShowSwitches(true);
    ShowTotal();
}

void TopBarUI::GoToWinScreen() {
    SetInteractable(true);
    SetShown(starsLevelGroup, false);
    // The total as it was when the level started: the win screen's reward burst counts it up.
    if (StarsProgression* s = starsProgression.get()) {
        if (starsOnLevelStart_ >= 0)
            s->ShowCount(starsOnLevelStart_);
        else
            s->UpdateGUI();
        s->gameObject().SetActive(true);
    }
}

void TopBarUI::GoToEndScreen() {
    SetShown(starsLevelGroup, false);
    ShowTotal();
}

void TopBarUI::RestartLevelGUI() {
    // Taken anew because the total may have grown since the last start: if it was 10 and the play
    // added 2, a restart stores 12 and the next win look shows 12.
    TakeStarsOnLevelStart();
    TurnOffLevelStars();
    SetShown(starsLevelGroup, true);
    // The win look shows the total where the star icons are: a restart from the win screen
    // returns the place to them.
    if (StarsProgression* s = starsProgression.get()) s->gameObject().SetActive(false);
}

void TopBarUI::RestartLevelButton() {
    if (GameController* gc = gameController.get()) gc->Restart();
}

void TopBarUI::OpenPlayGames() {
    auto* social = Singleton<SocialManager>::instance();
    // Both are needed: the score sent is the total at this moment, not the one kept from level
    // start.
    if (!social || !playerProgression) return;
    social->ReportScoreAndShowLeaderboard(playerProgression->GetNumStarsColllected(),
                                          GameSettings::Get().starsLeaderboardId);
}

void TopBarUI::BackButton() {
    if (auto* back = Singleton<Backbutton>::instance()) back->ExecuteBackButton();
}

void TopBarUI::GoToDebugScreen() {
    if (engine::Component* s = debugScreenControllerUI.get()) s->gameObject().SetActive(true);
}

void TopBarUI::OpenBalancingScreen() {
    if (engine::Component* s = debugBalancingScreenUI.get()) s->gameObject().SetActive(true);
}

}  // namespace game
