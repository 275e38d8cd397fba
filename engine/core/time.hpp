#pragma once
// Frame and physics-step times. Read through the static accessors of the running engine.

namespace engine {

struct TimeState {
    float deltaTime = 0;           // scaled seconds of this frame
    float unscaledDeltaTime = 0;   // real seconds of this frame
    float fixedDeltaTime = 0.02f;  // seconds of one physics step (scaled time)
    float timeScale = 1;
    double time = 0;                  // scaled seconds since start-up
    double realtimeSinceStartup = 0;  // real seconds since start-up, keeps running when paused
    long frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;  // while set, deltaTime reads fixedDeltaTime (inside FixedUpdate)
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static float realtimeSinceStartup();
    static long frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
