/*
 * Loads one asset by path as a step of a batch and passes the news on to the asset. Run stores the
 * request as the plain operation that the base class polls, and Finish casts it back to reach the
 * asset.
 */
#include "src/scenes/async_process_resource.hpp"

#include "engine/core/resource_store.hpp"
#include "src/scenes/i_async_resource.hpp"

namespace game {

AsyncProcessResource::AsyncProcessResource(std::string resourcePath, bool externalActivation,
                                           Action actionOnStart, Action actionOnFinished)
    : AsyncProcess(externalActivation, std::move(actionOnStart), std::move(actionOnFinished)),
      resourcePath(std::move(resourcePath)) {}

void AsyncProcessResource::Run() {
    AsyncProcess::Run();
    auto request = engine::Resources::LoadAsync(resourcePath);
    request->allowSceneActivation = true;
    asyncOperation = request;
}

void AsyncProcessResource::Finish() {
    // Held here: actionOnFinished may end the batch and with it this process's operation.
    auto request = std::static_pointer_cast<engine::ResourceRequest>(asyncOperation);
    AsyncProcess::Finish();
    std::shared_ptr<engine::Asset> asset = request ? request->asset : nullptr;
    // A dynamic_cast of null gives null, so a missing asset and an asset of another kind both end
    // here without a call.
    if (auto* resource = dynamic_cast<IAsyncResource*>(asset.get())) resource->ResourceLoaded();
}

}  // namespace game
