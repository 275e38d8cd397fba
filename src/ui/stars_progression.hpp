#pragma once
// The total-stars counter: "collected / possible". While it is shown it also counts up with a
// reward burst: the burst's counter notification (CoinsRewardAnimation::OnPurchaseCoinsPackFinished)
// gives the totals before and after and the seconds the last flying star still needs.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "src/animation/fx_animated_counter.hpp"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class PlayerProgression;
class LevelDatabase;

class StarsProgression : public engine::Component {
public:
    void Init(PlayerProgression* progression, const LevelDatabase* database);
    // Shows the player's present total (and ends any count under way).
    void UpdateGUI();
    // Shows `collected` as the total, as before a reward arrives.
    void ShowCount(int collected);
    // Counts from `from` to `to` over `seconds`.
    void CountUp(int from, int to, float seconds);
    bool IsCounting() const { return counter.IsAnimating(); }
    // "7 / 36" for 7 stars of 12 levels.
    static std::string Format(int collected, int levels);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    PlayerProgression* playerProgression = nullptr;
    const LevelDatabase* levelDatabase = nullptr;
    engine::Ref<engine::Text> lbStarsProgression;
    engine::Ref<engine::RectTransform> starIcon;  // the pill's star, where reward bursts land

private:
    int Levels() const;

    FX_AnimatedCounter counter;
};

}  // namespace game
