#pragma once
// What the resource store hands out: an asset loaded from the content folder, and the request
// that follows its load.
#include <memory>
#include <string>

#include "engine/core/scene_manager.hpp"

namespace engine {

// Base of every asset the store can load; a game asset derives from it and from whatever
// interfaces its users look for.
class Asset {
public:
    virtual ~Asset() = default;
};

// progress 0 until the load runs, 0.9 while loaded but held by allowSceneActivation (the flag's
// name is shared with scene loads), 1 when done. A request that failed is done with a null
// asset and `error` saying why.
class ResourceRequest : public AsyncOperation {
public:
    std::shared_ptr<Asset> asset;
    std::string error;
};

}  // namespace engine
