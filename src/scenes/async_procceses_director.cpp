/*
 * Steps through a list of processes by index, moving on when the current one reports finished.
 * Each public call that can run an action holds a Busy guard, and emptying the list changes the
 * batch number. Together they let a call survive an action that restarts the director: the guard
 * keeps the old process alive, and the number shows that the list is no longer the same.
 */
#include "src/scenes/async_procceses_director.hpp"

namespace game {

// Calls can nest through actions, so only the outermost one destroys the dropped processes.
AsyncProccesesDirector::Busy::~Busy() {
    if (--d_.busy_ == 0) d_.dropped_.clear();
}

void AsyncProccesesDirector::InitValues(Action onFinishedAction) {
    onFinished = std::move(onFinishedAction);
    currentProcessIndex = -1;
}

void AsyncProccesesDirector::StartDirector() {
    Busy busy(*this);
    if (asyncProcesses.empty()) return;  // a usage error: nothing to run, nothing to finish
    active = true;
    NextProcess();
}

void AsyncProccesesDirector::NextProcess() {
    ++currentProcessIndex;
    if (currentProcessIndex < 0 || currentProcessIndex >= static_cast<int32_t>(asyncProcesses.size())) {
        active = false;
        return;
    }
    AsyncProcess& next = *asyncProcesses[static_cast<size_t>(currentProcessIndex)];
    if (next.IsExternalActivation()) {
        active = false;
        return;
    }
    next.Run();
}

void AsyncProccesesDirector::Resume() {
    Busy busy(*this);
    // Only from in front of an externally activated process: anything else would start a
    // running process a second time.
    if (active || currentProcessIndex < 0 ||
        currentProcessIndex >= static_cast<int32_t>(asyncProcesses.size()))
        return;
    const unsigned batch = batch_;
    asyncProcesses[static_cast<size_t>(currentProcessIndex)]->Run();
    // If the start action emptied the list, `active` already belongs to the new situation and is
    // left alone.
    if (batch == batch_) active = true;
}

void AsyncProccesesDirector::UpdateState() {
    Busy busy(*this);
    if (!active) return;
    if (currentProcessIndex < 0 || currentProcessIndex >= static_cast<int32_t>(asyncProcesses.size())) return;
    AsyncProcess& current = *asyncProcesses[static_cast<size_t>(currentProcessIndex)];
    const unsigned batch = batch_;
    current.UpdateState();
    if (batch != batch_ || !active) return;  // an action restarted or stopped the director
    if (!current.IsFinished()) return;
    if (currentProcessIndex < static_cast<int32_t>(asyncProcesses.size()) - 1)
        NextProcess();
    else
        FinishSequence();
}

void AsyncProccesesDirector::FinishSequence() {
    active = false;
    // Emptied before the callback, so a batch that onFinished adds and starts is not wiped.
    ClearList();
    if (onFinished) onFinished();
}

void AsyncProccesesDirector::Restart() {
    ClearList();
    currentProcessIndex = -1;
    active = false;
}

void AsyncProccesesDirector::ClearList() {
    ++batch_;
    if (busy_ > 0)
        for (auto& p : asyncProcesses) dropped_.push_back(std::move(p));
    asyncProcesses.clear();
}

float AsyncProccesesDirector::GetNormalizedProgress() const {
    if (asyncProcesses.empty()) return 0;
    float sum = 0;
    // Two processes, one finished and one at 0.5, give 0.75.
    for (const auto& p : asyncProcesses) sum += p->GetProgress();
    return sum / static_cast<float>(asyncProcesses.size());
}

}  // namespace game
