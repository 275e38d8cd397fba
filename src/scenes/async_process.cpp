/*
 * Tracks one asynchronous operation between a start action and a finish action, with polling to
 * notice its end.
 */
#include "src/scenes/async_process.hpp"

namespace game {

AsyncProcess::AsyncProcess(bool externalActivation, Action actionOnStart, Action actionOnFinished)
    : externalActivation(externalActivation),
      actionOnStart(std::move(actionOnStart)),
      actionOnFinished(std::move(actionOnFinished)) {}

void AsyncProcess::UpdateState() {
    if (asyncOperation && asyncOperation->isDone) Finish();
}

void AsyncProcess::Run() {
    if (actionOnStart) actionOnStart();
}

void AsyncProcess::Finish() {
    // Set before the action runs, so code called from it already sees full progress.
    finished = true;
    if (actionOnFinished) actionOnFinished();
}

float AsyncProcess::GetProgress() const {
    if (finished) return 1;
    return asyncOperation ? asyncOperation->progress : 0;
}

}  // namespace game
