#include "src/ui/tap_to_start_ui.hpp"

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/time.hpp"
#include "src/actors/tap_to_start_controller.hpp"
#include "src/audio/audio_controller.hpp"
#include "src/common/singleton.hpp"
#include "src/progression/player_progression.hpp"
#include "src/ui/message_dialog.hpp"
#include "src/ui/screens_controller.hpp"

namespace game {

void TapToStartUI::Show() {
    AbstractScreen::Show();
    if (TapToStartController* attract = attractDisplay.get()) attract->gameObject().SetActive(true);
}

void TapToStartUI::Hide() {
    if (MessageDialog* dialog = quitDialog.get()) dialog->Hide();
    AbstractScreen::Hide();
    if (TapToStartController* attract = attractDisplay.get()) attract->gameObject().SetActive(false);
}

void TapToStartUI::Start() {
    if (auto* audio = Singleton<AudioController>::instance()) audio->GoToMainMenu();
}

// A hide and show within one frame (a back action popped while the screen was up) is no new
// showing: the screen stays "up since" its first showing.
void TapToStartUI::OnEnable() {
    if (hiddenFrame != engine::Time::frameCount()) shownFrame = engine::Time::frameCount();
}

void TapToStartUI::OnDisable() {
    hiddenFrame = engine::Time::frameCount();
}

// Only a key pressed while the screen was already up: the press that brought it back (the back
// action of level selection) must not also ask.
void TapToStartUI::Update() {
    if (!engine::Input::GetBackKeyDown() || engine::Time::frameCount() <= shownFrame) return;
    MessageDialog* dialog = quitDialog.get();
    if (!dialog) {
        engine::Application::Quit();
    } else if (dialog->IsShowing()) {
        dialog->Hide();
    } else {
        WaitForPictures();  // its panel, loading since the menu came up: waits only when asked at once
        dialog->Show();
    }
}

void TapToStartUI::GoToLevelSelection() {
    if (auto* screens = Singleton<ScreensController>::instance()) screens->GoToMainMenu();
}

void TapToStartUI::GoToCurrentLevel() {
    auto* screens = Singleton<ScreensController>::instance();
    const LevelData* last = playerProgression ? playerProgression->GetLastUnlockedLevel() : nullptr;
    if (screens && last) screens->GoToGameplay(*last);
}

}  // namespace game
