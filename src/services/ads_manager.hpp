#pragma once
// Facade of the advertising service. Until adverts are wired up it behaves as with adverts
// disabled: every continuation runs at once, before the call returns.
#include <functional>

#include "engine/core/component.hpp"

namespace game {

class AdsManager : public engine::Component {
public:
    virtual void ShowInterstitial(std::function<void()> action) {
        if (action) action();
    }
};

}  // namespace game
