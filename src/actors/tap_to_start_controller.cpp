/*
 * Start readies the rails first and the hearts second, then calls ThrowDue, which Update repeats
 * after adding the frame's time. ThrowDue compares that running total with each heart's delay and
 * flags the heart, so it is thrown from here once.
 */
#include "src/actors/tap_to_start_controller.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "src/actors/tap_to_start_heart.hpp"
#include "src/drawing/rail_object.hpp"

namespace game {

void TapToStartController::Start() {
    // The shorter list sets the count: with 3 rails and 2 shapes the third rail is left untouched.
    const size_t rails = std::min(preDrawnRails.size(), preDrawnRailsData.size());
    for (size_t i = 0; i < rails; ++i) {
        RailObject* rail = preDrawnRails[i].get();
        if (!rail) continue;
        // No drawing controller: these rails belong to no pool and are never released.
        rail->preDrawnRailData = preDrawnRailsData[i];
        rail->InitPreDrawnLine(tapToScreenConfig.timeToLineOut, nullptr);
        rail->gameObject().SetActive(true);
    }
    for (auto& heart : tapToStartHearts)
        if (TapToStartHeart* h = heart.get()) h->Init(tapToScreenConfig);
    // ThrowDue indexes these flags by heart, so they must be sized before its first call.
    thrown.assign(tapToStartHearts.size(), false);
    ThrowDue();
}

void TapToStartController::Update() {
    elapsed += engine::Time::deltaTime();
    ThrowDue();
}

void TapToStartController::ThrowDue() {
    for (size_t i = 0; i < tapToStartHearts.size(); ++i) {
        const float delay = i < throwDelays.size() ? throwDelays[i] : 0.0f;
        if (thrown[i] || elapsed < delay) continue;
        thrown[i] = true;
        if (TapToStartHeart* h = tapToStartHearts[i].get()) h->AddImpulse();
    }
}

}  // namespace game
