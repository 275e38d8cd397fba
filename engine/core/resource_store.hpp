#pragma once
// Asynchronous loads of assets by path inside the content folder. A load asked for in frame N
// is read at the end of N and completes there, or at the end of the first later frame in which
// allowSceneActivation is set; it never completes within the calling code. The asset is made by
// the loader registered for the path's extension.
//
// The resource store (`engine/core/resource_store.hpp`, `Resources::LoadAsync(path)`) loads an asset
// of the content folder by its relative path, through the loader the game registered for the file's
// extension (`Resources::RegisterLoader(".json", ...)`; assets derive from `engine::Asset`). The
// request is a `ResourceRequest`, an `AsyncOperation` with the `asset`: asked for in frame N, the
// file is read at the end of N and the request completes there, or stays at 0.9 until
// `allowSceneActivation` is set. A missing file, an unknown extension, a loader's `ContentError` or
// a path outside the content folder (absolute, or with "..") completes the request with a null asset
// and `error` saying why.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/core/resource_request.hpp"

namespace engine {

class Engine;

class ResourceStore : public EngineSystem {
public:
    // Makes an asset from a file's bytes; `path` is the one asked for, for messages. May throw
    // ContentError, which fails the request with its message.
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& path, const std::string& bytes)>;
    // Files above this size fail instead of being read.
    static constexpr size_t MAX_FILE_BYTES = 16u << 20;

    // The engine's store, installed on first use.
    static ResourceStore& Of(Engine& engine);

    // `extension` with its dot (".json"); a later registration replaces an earlier one.
    void RegisterLoader(const std::string& extension, Loader loader);
    // `path` is relative to the content folder; absolute paths and ".." are refused, so a path
    // can never name a file outside it.
    std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);

    void EndOfFrame() override;

private:
    struct Pending {
        std::string path;
        std::shared_ptr<ResourceRequest> request;
        bool read = false;
    };

    void Read(Pending& p);
    static void Complete(ResourceRequest& r);

    std::map<std::string, Loader> loaders_;
    std::vector<Pending> pending_;
};

// The running engine's store.
class Resources {
public:
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);
    static void RegisterLoader(const std::string& extension, ResourceStore::Loader loader);
};

}  // namespace engine
