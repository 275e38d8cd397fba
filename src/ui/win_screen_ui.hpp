#pragma once
// The win screen: the level-done section, the stars section with one star popping on per star
// collected (each with its sound), then the section with the way on. Each Show builds a new
// sequence from the first section; a tap anywhere on the screen skips it to its end, after which
// the buttons are there as usual.
//
// The stars newly earned in this play (SetStarsReward, given before Show) fly from the stars
// section to the total counter once the stars are lit, or at once when the sequence is skipped.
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
