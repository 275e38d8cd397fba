#pragma once
// Loads an asset of the content folder through the engine's resource store. When the load has
// finished, an asset that implements IAsyncResource is told so; a path that names no asset, or
// an asset of another kind, finishes the process all the same, silently.
#include <string>

#include "src/scenes/async_process.hpp"

namespace game {

class AsyncProcessResource : public AsyncProcess {
public:
    AsyncProcessResource(std::string resourcePath, bool externalActivation, Action actionOnStart,
                         Action actionOnFinished);

    void Run() override;
    // Finished, then actionOnFinished, then the asset's ResourceLoaded.
    void Finish() override;

    std::string resourcePath;
};

}  // namespace game
