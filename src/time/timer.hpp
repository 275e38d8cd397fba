#pragma once
// A repeating interval: first call after initialTime, then every loopTime. At most one call per
// Update; the overshoot is discarded.
#include <functional>

namespace game {

class Timer {
public:
    float initialTime = 0;
    float loopTime = 0;
    std::function<void()> action;
    float currentTime = 0;
    float targetTime = 0;

    void Init(std::function<void()> newAction) {
        action = std::move(newAction);
        currentTime = 0;
        targetTime = initialTime;
    }
    void Update(float deltaTime) {
        currentTime += deltaTime;
        if (currentTime >= targetTime) {
            currentTime = 0;
            targetTime = loopTime;
            if (action) action();
        }
    }
};

}  // namespace game
