#include "src/ui/backbutton.hpp"

#include "engine/core/input.hpp"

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
    if (engine::Input::GetBackKeyDown()) ExecuteBackButton();
}

}  // namespace game
