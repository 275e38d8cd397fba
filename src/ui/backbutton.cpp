#include "src/ui/backbutton.hpp"

#include "engine/core/input.hpp"

namespace game {

void Backbutton::Update() {
    if (!engine::Input::GetBackKeyDown() || actions.empty()) return;
    auto action = std::move(actions.back());
    actions.pop_back();
    if (action) action();
}

}  // namespace game
