#include "src/ui/backbutton.hpp"

#include "engine/core/input.hpp"
#include "src/common/singleton.hpp"
#include "src/services/social_manager.hpp"

namespace game {

void Backbutton::ExecuteBackButton() {
    if (actions.empty() || !backButtonEnabled) return;
    auto action = std::move(actions.back());
    actions.pop_back();
    if (action) action();
}

void Backbutton::RemoveTopAction() {
    if (!actions.empty()) actions.pop_back();
}

void Backbutton::Update() {
    if (!engine::Input::GetBackKeyDown()) return;
    // The games service's dialog or leaderboard lies over every screen: it closes first.
    if (auto* social = Singleton<SocialManager>::instance(); social && social->CloseTopmostScreen()) return;
    ExecuteBackButton();
}

}  // namespace game
