#pragma once
// The win screen's reward: the stars newly earned fly from the stars section to the top bar's
// total counter, which counts up from the old total to the new one on the burst's counter
// notification (StarsProgression listens to it). A CoinsRewardAnimation does the flying, on a
// full-screen panel of its own above the screens: the burst's centre and destination are placed
// there, at the screen positions of `from` and `to`, when a burst starts, so the layout of either
// end can change freely.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

class CoinsRewardAnimation;

class WinStarsBurst : public engine::Component {
public:
    // Flies (totalAfter - totalBefore) stars when that is above 0; otherwise nothing.
    void Play(int totalBefore, int totalAfter);
    // Ends a burst under way: its stars vanish.
    void Stop();
    bool IsPlaying() const;

    engine::Ref<CoinsRewardAnimation> effect;  // on an object of its own, inactive between bursts
    engine::Ref<engine::RectTransform> from;
    engine::Ref<engine::RectTransform> to;
    float burstRadius = 220;  // reference pixels
};

}  // namespace game
