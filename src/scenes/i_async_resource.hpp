#pragma once

namespace game {

// An asset loaded through an AsyncProcessResource; told once its load has finished.
class IAsyncResource {
public:
    virtual ~IAsyncResource() = default;
    virtual void ResourceLoaded() = 0;
};

}  // namespace game
