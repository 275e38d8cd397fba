#pragma once
// The win screen: the level-done section, the stars section with one star popping on per star
// collected (each with its sound), then the section with the way on. Each Show builds a new
// sequence from the first section; a tap anywhere on the screen skips it to its end, after which
// the buttons are there as usual.
//
// The stars newly earned in this play (SetStarsReward, given before Show) fly from the stars
// section to the total counter once the stars are lit, or at once when the sequence is skipped.
//
// - `WinScreenUI` builds a new `AnimatedActionDirector` on every `Show(starsCollected)` and advances
//   it in its `Update` while it exists: the level-done section, the stars section (0.25 s later), one
//   `AnimatedStarUI::GetTurnOnAnimation(0)` per star collected (trigger "TURN_ON" to "StarUI_On", the
//   star sound 0.25 s in), then the buttons' section (0.25 s later). Sections are `win_section`
//   animators (scale and alpha pop; the alpha reaches the section's `CanvasGroup` through
//   `CanvasGroupGraphic`), stars `star_ui` animators. `Show` rebinds all of them, because the
//   director never re-initialises its first action. A tap anywhere on the dimmed screen (its
//   `IPointerClickHandler`) skips the director: every animator lands on its end pose through "SKIP";
//   a section takes touches (its group's `blocksRaycasts`) only once its pop has finished, so a
//   tap on a growing button skips instead of pressing something that moves away.
//
// - The reward: the top bar takes the player's total when a level starts (`GoToGameplay`,
//   `RestartLevelGUI`) and its win look shows that total. When the last lit star finishes (or the
//   sequence is skipped) `WinStarsBurst` starts a `CoinsRewardAnimation` with one flying star per
//   star newly earned, from the stars section to the counter's star, on a full-screen canvas above
//   the bar (ends placed from their screen rectangles); `StarsProgression` counts up on the burst's
//   `OnPurchaseCoinsPackFinished` notification, the only listener of that event. No new star, no
//   burst.
//
// - Tests: tests/game/ui (the sequence's order and timing, skip, a second showing, HUD stars, the
//   counter's text, the burst, the end screen, the switches across two engines).
#include <memory>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "src/animation/animated_action_director.hpp"

namespace game {

class AnimatedStarUI;
class WinStarsBurst;

class WinScreenUI : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr const char* SHOW_SECTION_TRIGGER = "SHOW_SECTION";
    static constexpr const char* SHOW_SECTION_STATE = "ANIM_ShowSection";
    static constexpr float STARS_SECTION_WAIT = 0.25f;  // seconds
    static constexpr float NEXT_SECTION_WAIT = 0.25f;   // seconds

    void Show(int starsCollected);
    void Hide();
    // Player's star total before and after this play; no burst unless it grew.
    void SetStarsReward(int totalBefore, int totalAfter);
    // Skips the sequence to its end (a tap on the screen).
    void SkipSequence();
    void OnPointerClick(const engine::PointerEventData& e) override;
    void Update() override;

    std::vector<engine::Ref<AnimatedStarUI>> animatedUIStars;
    engine::Ref<engine::Animator> acLbDoneSection;
    engine::Ref<engine::Animator> acStarsSection;
    engine::Ref<engine::Animator> acBtNextSection;
    engine::Ref<WinStarsBurst> starsBurst;  // optional
    std::unique_ptr<AnimatedActionDirector> animatedActionDirector;

private:
    void StartBurst();

    int rewardBefore = 0, rewardAfter = 0;
    bool burstStarted = false;
};

}  // namespace game
