#pragma once
// One step of a batch run by the AsyncProccesesDirector: an asynchronous operation of the scene
// manager or the resource store, started by Run and polled by UpdateState until it is done.
// Plain objects owned by the director, not components.
#include <functional>
#include <memory>

#include "engine/core/scene_manager.hpp"

namespace game {

class AsyncProcess {
public:
    using Action = std::function<void()>;

    AsyncProcess(bool externalActivation, Action actionOnStart, Action actionOnFinished);
    virtual ~AsyncProcess() = default;
    AsyncProcess(const AsyncProcess&) = delete;
    AsyncProcess& operator=(const AsyncProcess&) = delete;

    // Finishes once the operation reports done. A process without an operation never finishes.
    virtual void UpdateState();
    // Invokes actionOnStart; the derived kinds start their operation here.
    virtual void Run();
    // Marks the process finished before invoking actionOnFinished, which thus sees it finished.
    virtual void Finish();
    virtual bool IsFinished() const { return finished; }

    // 1 once finished, else the operation's progress, else 0 (not started).
    float GetProgress() const;
    bool IsExternalActivation() const { return externalActivation; }

    std::shared_ptr<engine::AsyncOperation> asyncOperation;  // null until Run

protected:
    bool externalActivation;
    Action actionOnStart;
    Action actionOnFinished;
    bool finished = false;
};

}  // namespace game
