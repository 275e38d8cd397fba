#pragma once
// Runs a batch of scene loads, scene unloads and resource loads strictly one after another.
// Its owner polls UpdateState once per frame; each process starts as soon as the previous one is
// seen finished (in the same frame), so a batch of N processes takes at least N frames. The
// director stops in front of a process marked for external activation until Resume.
//
// Actions (a process's start, loaded and finished actions, onFinished) run synchronously inside
// the director's calls and may add processes or Restart it: processes dropped while one of them
// is running are kept alive until the director's call returns.
//
// - `AsyncProccesesDirector` (src/scenes, a plain object its owner polls once per frame) runs a
//   batch of `AsyncProcess`es strictly one after another: `AsyncProcessLoadScene` (additive, over
//   the scene manager; with `allowSceneActivation` false it is held at 0.9 until `ActiveScene`),
//   `AsyncProcessUnloadScene` and `AsyncProcessResource` (over the resource store; an asset that is
//   an `IAsyncResource` hears `ResourceLoaded` after the process's finish action, and a load that
//   failed finishes silently). The next process starts in the frame the previous one is seen
//   finished, so at most one finishes per frame; the director stops in front of a process marked
//   for external activation until `Resume`; `GetNormalizedProgress` is the mean over the batch
//   (finished 1, started its operation's progress, waiting 0); the last finish empties the list,
//   stops the director and calls `onFinished` in the same frame. Actions may add processes or
//   `Restart` the director, even from inside a process's own finish: dropped processes are kept
//   alive until the director's call returns. The scene loader's record of loaded scenes is reached
//   through a hook: its owner sets `onSceneEntered` on each load process (the scene loader points
//   it at its `AddLoadedScene`), and `Run` calls it once the load is started. An empty batch leaves
//   `StartDirector` idle, and `Resume` does nothing unless the director is stopped in front of an
//   unstarted process, so no process is ever started twice.
#include <functional>
#include <memory>
#include <vector>

#include "src/scenes/async_process.hpp"

namespace game {

class AsyncProccesesDirector {
public:
    using Action = std::function<void()>;

    AsyncProccesesDirector() = default;
    AsyncProccesesDirector(const AsyncProccesesDirector&) = delete;
    AsyncProccesesDirector& operator=(const AsyncProccesesDirector&) = delete;

    // Before every StartDirector.
    void InitValues(Action onFinished);
    // Appends to the batch; the process lives until the batch ends or Restart.
    template <class P>
    P& AddAsyncProcess(std::unique_ptr<P> asyncProcess) {
        P& added = *asyncProcess;
        asyncProcesses.push_back(std::move(asyncProcess));
        return added;
    }
    // Starts the first process, or stops in front of it. An empty batch leaves the director idle.
    void StartDirector();
    // Starts the process the director stopped in front of; does nothing unless stopped so.
    void Resume();
    // Once per frame.
    void UpdateState();
    // Empties the batch: back to idle.
    void Restart();
    // Mean progress of every process of the batch (finished 1, started its operation's, waiting
    // 0); 0 for an empty batch.
    float GetNormalizedProgress() const;
    // False while stopped in front of an externally activated process, and when idle.
    bool IsRunning() const { return active; }

    int32_t currentProcessIndex = -1;

private:
    // Holds dropped processes while a director call is under way.
    class Busy {
    public:
        explicit Busy(AsyncProccesesDirector& d) : d_(d) { ++d_.busy_; }
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        AsyncProccesesDirector& d_;
    };

    void NextProcess();
    void FinishSequence();
    void ClearList();

    std::vector<std::unique_ptr<AsyncProcess>> asyncProcesses;
    bool active = false;
    Action onFinished;
    std::vector<std::unique_ptr<AsyncProcess>> dropped_;
    int busy_ = 0;
    unsigned batch_ = 0;  // changes whenever the list is emptied
};

}  // namespace game
