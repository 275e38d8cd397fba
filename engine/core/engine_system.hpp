#pragma once
// A module plugged into the frame loop (physics, rendering, audio). Each hook is called at its
// fixed place in Engine::RunFrame.
namespace engine {

class Object;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FixedStep(float /*dt*/) {}  // after every component's FixedUpdate
    virtual void AfterFixedStep() {}         // deliver buffered contacts and triggers
    virtual void EndOfFrame() {}             // after the frame's scene operations (resource loads)
    virtual void Render() {}
    virtual void AudioUpdate(float /*unscaledDt*/) {}
    virtual void BeforeDestroy(Object&) {}  // an object is about to be freed
    // Offered the back key before the game sees it: a system showing something modal (an advert)
    // answers true and the key never reaches this frame's Input.
    virtual bool TakeBackKey() { return false; }
};

}  // namespace engine
