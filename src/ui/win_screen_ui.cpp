#include "src/ui/win_screen_ui.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas_group.hpp"
#include "src/animation/animated_action_animator.hpp"
#include "src/ui/animated_star_ui.hpp"
#include "src/ui/win_stars_burst.hpp"

namespace game {

namespace {

// A section takes touches only once it has popped in: a button still growing under the finger
// would move away between press and release, and a tap on a popping section skips the sequence.
void SetTouchable(const engine::Ref<engine::Animator>& section, bool touchable) {
    if (engine::Animator* a = section.get())
        if (auto* group = a->GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = touchable;
}

std::unique_ptr<AnimatedActionAnimator> ShowSection(const engine::Ref<engine::Animator>& section,
                                                    float wait) {
    SetTouchable(section, false);
    engine::Ref<engine::Animator> shown = section;
    return std::make_unique<AnimatedActionAnimator>(section.get(), WinScreenUI::SHOW_SECTION_TRIGGER,
                                                    WinScreenUI::SHOW_SECTION_STATE, wait, nullptr,
                                                    [shown] { SetTouchable(shown, true); });
}

void Rebind(const engine::Ref<engine::Animator>& animator) {
    if (engine::Animator* a = animator.get()) a->Rebind();
}

}  // namespace

void WinScreenUI::SetStarsReward(int totalBefore, int totalAfter) {
    rewardBefore = totalBefore;
    rewardAfter = totalAfter;
}

void WinScreenUI::Show(int starsCollected) {
    gameObject().SetActive(true);
    for (auto& star : animatedUIStars)
        if (AnimatedStarUI* s = star.get()) s->TurnOff();
    // The first action is used as built (it is never re-initialised), so every section starts
    // hidden again here: a second showing plays from the first section.
    Rebind(acLbDoneSection);
    Rebind(acStarsSection);
    Rebind(acBtNextSection);
    if (WinStarsBurst* burst = starsBurst.get()) burst->Stop();
    burstStarted = false;

    auto director = std::make_unique<AnimatedActionDirector>();
    director->AddAction(ShowSection(acLbDoneSection, 0));
    director->AddAction(ShowSection(acStarsSection, STARS_SECTION_WAIT));
    const int stars = std::clamp(starsCollected, 0, static_cast<int>(animatedUIStars.size()));
    AnimatedAction* lastStar = nullptr;
    for (int i = 0; i < stars; ++i)
        if (AnimatedStarUI* s = animatedUIStars[static_cast<size_t>(i)].get())
            lastStar = &director->AddAction(s->GetTurnOnAnimation(0));
    // Once the stars are lit (also when the sequence is skipped) the new ones fly to the total;
    // without a star collected none can be new.
    if (lastStar) lastStar->finishAction = [this] { StartBurst(); };
    director->AddAction(ShowSection(acBtNextSection, NEXT_SECTION_WAIT));
    director->Init();
    animatedActionDirector = std::move(director);
}

void WinScreenUI::Hide() {
    animatedActionDirector.reset();
    if (WinStarsBurst* burst = starsBurst.get()) burst->Stop();
    gameObject().SetActive(false);
}

void WinScreenUI::SkipSequence() {
    if (animatedActionDirector && animatedActionDirector->IsRunning()) animatedActionDirector->Skip();
}

void WinScreenUI::OnPointerClick(const engine::PointerEventData&) {
    SkipSequence();
}

void WinScreenUI::StartBurst() {
    if (burstStarted) return;  // a skip finishes a finished action again
    burstStarted = true;
    if (WinStarsBurst* burst = starsBurst.get()) burst->Play(rewardBefore, rewardAfter);
}

void WinScreenUI::Update() {
    if (animatedActionDirector) animatedActionDirector->UpdateState(engine::Time::deltaTime());
}

}  // namespace game
