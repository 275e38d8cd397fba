#pragma once
// The win screen: the level-done section, the stars earned and the way on.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class StarUI;

class WinScreenUI : public engine::Component {
public:
    void Show(int starsCollected);
    void Hide();
    int shownStars() const { return stars; }

    std::vector<engine::Ref<StarUI>> starsUI;

private:
    int stars = -1;
};

}  // namespace game
