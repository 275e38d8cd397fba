/*
 * Fills one grid square from a level and the player's progress, and answers touches on it.
 * UpdateGUI stores the level and the lock result that OnClick reads, so a click before the first
 * UpdateGUI does nothing. An unlocked square hands its level to the grid; a locked one starts a
 * shake, which Update plays by offsetting the square from restPosition. Both the timed end and a
 * disable in mid-shake go through StopShake, which restores that position.
 */
#include "src/ui/square_level_ui.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "src/audio/audio_controller.hpp"
#include "src/common/singleton.hpp"
#include "src/level/data/level_data.hpp"
#include "src/progression/level_state.hpp"
#include "src/progression/player_progression.hpp"
#include "src/ui/button_click_sound.hpp"
#include "src/ui/levels_grid.hpp"
#include "src/ui/star_ui.hpp"

namespace game {

void SquareLevelUI::UpdateGUI(const LevelData& level) {
    // Only the address is kept, so the level must outlive its use by this square.
    levelData = &level;
    gameObject().name = "Level " + std::to_string(level.levelNumber);
    if (engine::Text* label = lbLevelNumber.get()) label->text = std::to_string(level.levelNumber);
    if (engine::Image* thumb = spLevelThumbnail.get())
        thumb->sprite = engine::Sprite::TryLoad(level.spThumbnail);

    const LevelState* state =
        playerProgression ? playerProgression->GetLevelStateByLevelData(level) : nullptr;
    // With no progression or no state for the level, the square counts as locked and its stars
    // stay off.
    const bool unlocked = state && state->unlocked;
    if (engine::GameObject* lock = lockObject.get()) lock->SetActive(!unlocked);
    interactable = unlocked;

    for (size_t i = 0; i < starsUI.size(); ++i)
        if (StarUI* star = starsUI[i].get()) {
            // Two stars collected light indexes 0 and 1.
            if (state && static_cast<int>(i) < state->starsCollected)
                star->TurnOn();
            else
                star->TurnOff();
        }

    const LevelData* last = playerProgression ? playerProgression->GetLastUnlockedLevel() : nullptr;
    if (engine::GameObject* marker = youAreHere.get()) marker->SetActive(last && last->id == level.id);
}

void SquareLevelUI::OnClick() {
    if (!levelData) return;
    if (!interactable) {
        // Says "not yet" rather than nothing, so a player knows the touch arrived.
        auto* rect = GetComponent<engine::RectTransform>();
        // Read only when no shake is running: in mid-shake the position includes the offset, and
        // repeated clicks would make the square drift.
        if (rect && shakeLeft <= 0) restPosition = rect->anchoredPosition;
        shakeLeft = SHAKE_SECONDS;
        if (auto* audio = Singleton<AudioController>::instance()) audio->PlayFX(AudioFXType::SFX_LOCKED);
        return;
    }
    if (LevelsGrid* grid = levelSelectionUI.get()) grid->LoadLevel(*levelData);
    PlayButtonClick();
}

void SquareLevelUI::Update() {
    if (shakeLeft <= 0) return;
    // Unscaled time lets the shake finish even while the game's time scale is zero.
    shakeLeft -= engine::Time::unscaledDeltaTime();
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    if (shakeLeft <= 0) {
        StopShake();
        return;
    }
    const float t = SHAKE_SECONDS - shakeLeft;
    // A sine whose swing fades linearly to nothing. Halfway, with 0.2 s left of 0.4, the swing is
    // 9 and the sine of 4.4 pi is 0.95, so the offset is about 8.6.
    const float offset = SHAKE_PIXELS * (shakeLeft / SHAKE_SECONDS) *
                         std::sin(2.0f * std::numbers::pi_v<float> * SHAKE_HZ * t);
    rect->anchoredPosition = {restPosition.x + offset, restPosition.y};
}

void SquareLevelUI::OnDisable() {
    if (shakeLeft > 0) StopShake();
}

void SquareLevelUI::StopShake() {
    shakeLeft = 0;
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition = restPosition;
}

}  // namespace game
