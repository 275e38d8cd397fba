#pragma once
// The device back key (Escape) and the on-screen back button undo the last navigation: each
// navigation pushes the action that undoes it, and a back press pops and runs the top one.
// The stack is not de-duplicated: every entry to level selection pushes one more return. The back
// key first closes the games service's dialog or leaderboard when one is up.
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "src/level/play/gameplay_screens.hpp"

namespace game {

class Backbutton : public engine::Component, public IBackAction {
public:
    void AddAction(std::function<void()> action) override { actions.push_back(std::move(action)); }
    void ExecuteBackButton();
    void RemoveTopAction();
    void Clear() { actions.clear(); }
    void Enable() { backButtonEnabled = true; }
    void Disable() { backButtonEnabled = false; }
    size_t count() const { return actions.size(); }

    void Start() override { backButtonEnabled = true; }
    void Update() override;

    bool backButtonEnabled = true;

private:
    std::vector<std::function<void()>> actions;
};

}  // namespace game
