#pragma once
// Drives an engine frame by frame with a fixed step and no window: the base of every
// deterministic test. Scenes are registered in the catalogue and loaded as the game does.
#include <functional>

#include "engine/core/engine.hpp"

namespace engine {

class TestHarness {
public:
    static constexpr float FRAME_STEP = 1.0f / 60.0f;

    explicit TestHarness(EngineConfig config = {}) : engine_(config) {}
    Engine& engine() { return engine_; }

    void Frame(float step = FRAME_STEP) { engine_.RunFrame(step); }
    void Frames(int n, float step = FRAME_STEP) {
        for (int i = 0; i < n; ++i) Frame(step);
    }
    // Whole frames covering at least `seconds` of real time.
    void Seconds(float seconds, float step = FRAME_STEP) {
        int n = static_cast<int>(seconds / step + 0.999f);
        Frames(n, step);
    }
    // Runs frames until `done` returns true or `maxFrames` passed; returns whether it became true.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 10000, float step = FRAME_STEP) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame(step);
        }
        return done();
    }

    void PointerDown(Vector2 screen) { engine_.QueueInput({InputEvent::Kind::PointerDown, screen}); }
    void PointerMove(Vector2 screen) { engine_.QueueInput({InputEvent::Kind::PointerMove, screen}); }
    void PointerUp(Vector2 screen) { engine_.QueueInput({InputEvent::Kind::PointerUp, screen}); }
    void BackKey() { engine_.QueueInput({InputEvent::Kind::BackKey, {}}); }

private:
    Engine engine_;
};

}  // namespace engine
