/*
 * Offers a rewarded video for the current attempt and, once it is earned, puts the solution ghost
 * into that attempt's scene. Update decides visibility afresh each frame, Watch asks for the
 * video, and ShowGuide records the guided attempt, which in turn hides the button.
 */
#include "src/ui/hint_button.hpp"

#include "engine/core/game_object.hpp"
#include "src/common/singleton.hpp"
#include "src/level/data/level_data.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/level/play/solution_ghost.hpp"
#include "src/services/ads_manager.hpp"

namespace game {

LevelController* HintButton::CurrentAttempt() const {
    auto* gc = Singleton<GameController>::instance();
    return gc ? gc->GetCurrentLevelController() : nullptr;
}

void HintButton::Update() {
    engine::GameObject* go = button.get();
    if (!go) return;
    LevelController* attempt = CurrentAttempt();
    auto* ads = Singleton<AdsManager>::instance();
    const engine::GameObject* win = winScreen.get();
    const engine::GameObject* end = endScreen.get();
    // Comparing with the current attempt means a new LevelController brings the button back
    // without any reset of guided_.
    const bool show = attempt && ads && ads->IsVideoRewardedAvailable() && guided_.get() != attempt &&
                      !(win && win->activeSelf()) && !(end && end->activeSelf());
    if (go->activeSelf() != show) go->SetActive(show);
}

void HintButton::Watch() {
    LevelController* attempt = CurrentAttempt();
    auto* ads = Singleton<AdsManager>::instance();
    if (!attempt || !ads) return;
    // The callback runs later, when either object may be gone, so it holds Refs and checks both
    // instead of capturing bare pointers.
    engine::Ref<HintButton> self(this);
    engine::Ref<LevelController> asked(attempt);
    ads->ShowVideoRewarded([self, asked] {
        HintButton* hint = self.get();
        LevelController* level = asked.get();
        if (hint && level) hint->ShowGuide(*level);
    });
}

void HintButton::ShowGuide(LevelController& attempt) {
    if (guided_.get() == &attempt || !attempt.levelData) return;
    const LevelCatalogue& catalogue = LevelCatalogue::Get();
    const int number = attempt.levelData->levelNumber;
    // Level numbers count from 1, so a database of 30 accepts 1 to 30. A refusal here leaves
    // guided_ unset.
    if (number < 1 || number > catalogue.database().count()) return;
    guided_.Reset(&attempt);
    ghost_.Reset(SolutionGhost::Create(attempt.gameObject().scene(), catalogue.FileOf(number).solution));
}

}  // namespace game
