/*
 * Writes the star total into a label, either at once or as a timed count. CountUp hands the range
 * to counter, which Update then advances and prints until it ends, while ShowCount stops it and
 * sets the text directly. The reward notification heard since OnEnable starts such a count. A null
 * progression or database reads as 0.
 */
#include "src/ui/stars_progression.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"
#include "src/common/constants.hpp"
#include "src/level/data/level_database.hpp"
#include "src/progression/player_progression.hpp"
#include "src/ui/coins_reward_animation.hpp"

namespace game {

std::string StarsProgression::Format(int collected, int levels) {
    return std::to_string(collected) + " / " + std::to_string(levels * Constants::NUM_STARS_PER_LEVEL);
}

void StarsProgression::Init(PlayerProgression* progression, const LevelDatabase* database) {
    playerProgression = progression;
    levelDatabase = database;
    UpdateGUI();
}

int StarsProgression::Levels() const {
    return levelDatabase ? levelDatabase->count() : 0;
}

void StarsProgression::UpdateGUI() {
    ShowCount(playerProgression ? playerProgression->GetNumStarsColllected() : 0);
}

void StarsProgression::ShowCount(int collected) {
    counter.animating = false;  // a count under way would overwrite the label
    if (engine::Text* label = lbStarsProgression.get()) label->text = Format(collected, Levels());
}

void StarsProgression::CountUp(int from, int to, float seconds) {
    counter.Init(seconds, static_cast<float>(from), static_cast<float>(to), nullptr);
    counter.StartAnimation();
    // Shows the start value now, since the old text would otherwise stay until the next Update.
    if (engine::Text* label = lbStarsProgression.get()) label->text = Format(from, Levels());
}

void StarsProgression::OnEnable() {
    // The handler captures a bare this, so the subscription must not outlive the component.
    KeepWhileActive(CoinsRewardAnimation::OnPurchaseCoinsPackFinished().Add(
        [this](int previous, int current, float seconds, int) { CountUp(previous, current, seconds); }));
}

void StarsProgression::OnDisable() {
    counter.animating = false;  // a hidden counter is set afresh when it is shown
}

void StarsProgression::Update() {
    // Once the count is over the label is left alone, so a total set by ShowCount stays.
    if (!counter.IsAnimating()) return;
    counter.UpdateState(engine::Time::deltaTime());
    if (engine::Text* label = lbStarsProgression.get())
        label->text = Format(counter.GetCurrentCounter(), Levels());
}

}  // namespace game
