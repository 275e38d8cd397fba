#pragma once
// The device back key pops the top action of a stack and runs it.
#include <functional>
#include <vector>

#include "engine/core/component.hpp"

namespace game {

class Backbutton : public engine::Component {
public:
    void AddAction(std::function<void()> action) { actions.push_back(std::move(action)); }
    void Update() override;
    size_t count() const { return actions.size(); }

private:
    std::vector<std::function<void()>> actions;
};

}  // namespace game
