/*
 * Runs a separate reward effect between two UI rectangles. Play wakes the effect's object, moves
 * its endpoints to where the rectangles are now and starts the burst; Stop deactivates that
 * object, which also makes IsPlaying false. Without an effect, Play and Stop do nothing.
 */
#include "src/ui/win_stars_burst.hpp"

#include "engine/core/game_object.hpp"
#include "src/ui/coins_reward_animation.hpp"

namespace game {

namespace {

// `rect`'s centre as a local position on the burst's panel, which fills the screen unscaled and
// holds its elements at its centre.
engine::Vector3 OnPanel(const engine::RectTransform& rect) {
    const engine::Vector2 screen = rect.localToScreen().Apply(rect.rect().center());
    // Makes the position relative to the screen's centre: on a 1080 x 1920 screen, (540, 1800)
    // becomes (0, 840).
    const engine::Vector2 middle = engine::RectTransform::ScreenRect().center();
    return {screen.x - middle.x, screen.y - middle.y, 0};
}

}  // namespace

void WinStarsBurst::Play(int totalBefore, int totalAfter) {
    CoinsRewardAnimation* burst = effect.get();
    if (!burst || totalAfter <= totalBefore) return;
    burst->gameObject().SetActive(true);
    if (engine::GameObject* c = burst->center.get(); c && from) {
        c->transform().localPosition = OnPanel(*from);
        // Only inactive stars are moved to the start, so one that is already active keeps its
        // place.
        for (const auto& coin : burst->coins)  // where the stars spring from
            if (SingleCoinReward* s = coin.get(); s && !s->gameObject().activeSelf())
                s->transform().localPosition = c->transform().localPosition;
    }
    if (engine::GameObject* d = burst->dst.get(); d && to) d->transform().localPosition = OnPanel(*to);
    burst->RandomBurst({burstRadius, totalAfter - totalBefore}, totalBefore, totalAfter, nullptr);
}

void WinStarsBurst::Stop() {
    if (CoinsRewardAnimation* burst = effect.get()) burst->gameObject().SetActive(false);
}

bool WinStarsBurst::IsPlaying() const {
    const CoinsRewardAnimation* burst = effect.get();
    return burst && burst->gameObject().activeInHierarchy() &&
           burst->GetCurrentState() != CoinsRewardAnimation::CoinsRewardAnimationState::NONE;
}

}  // namespace game
