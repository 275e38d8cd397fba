/*
 * Queues asset requests and serves them at the end of the frame. LoadAsync only appends to
 * pending_. EndOfFrame takes the batch, Read checks the path, picks a loader by extension and
 * turns the file's bytes into an asset, and Complete marks the request done and raises its event.
 * A request that Read fails still passes through Complete, with its error set. The caller shares
 * the request object and can watch it meanwhile.
 */
#include "engine/core/resource_store.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/content_path.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/json.hpp"

namespace engine {

namespace {

// Judges the path by its text alone, before the disk is touched. Any ".." part is refused, even in
// a path like "a/../b.json" that would end up inside the folder.
bool StaysInsideContent(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

}  // namespace

ResourceStore& ResourceStore::Of(Engine& engine) {
    // The store lives among the engine's systems, so each engine has its own loaders and queue.
    if (auto* store = engine.GetSystem<ResourceStore>()) return *store;
    return *engine.AddSystem(std::make_unique<ResourceStore>());
}

void ResourceStore::RegisterLoader(const std::string& extension, Loader loader) {
    loaders_[extension] = std::move(loader);
}

std::shared_ptr<ResourceRequest> ResourceStore::LoadAsync(const std::string& path) {
    auto request = std::make_shared<ResourceRequest>();
    pending_.push_back({path, request});
    return request;
}

void ResourceStore::EndOfFrame() {
    // Completion events may ask for more loads: those wait for the next frame.
    std::vector<Pending> batch;
    // The swap leaves pending_ empty, so pushes from completion handlers, or of held requests
    // below, never alter the vector being walked.
    batch.swap(pending_);
    for (auto& p : batch) {
        // A request held over from an earlier frame has already been read, and the flag keeps it
        // from being loaded again.
        if (!p.read) Read(p);
        // If isDone is set at this point after a failed Read, the request is not held back, so its
        // error is delivered even while allowSceneActivation is off.
        if (!p.request->isDone && !p.request->allowSceneActivation) {
            pending_.push_back(std::move(p));
            continue;
        }
        Complete(*p.request);
    }
}

void ResourceStore::Read(Pending& p) {
    namespace fs = std::filesystem;
    p.read = true;
    ResourceRequest& r = *p.request;
    const fs::path relative(p.path);
    // Records the failure without raising the event; EndOfFrame calls Complete afterwards, which
    // does.
    auto fail = [&](const std::string& why) {
        r.error = p.path + ": " + why;
        r.isDone = true;
    };
    if (!StaysInsideContent(relative)) return fail("not a path inside the content folder");
    auto loader = loaders_.find(relative.extension().string());
    if (loader == loaders_.end()) return fail("no loader for files of this kind");

    const fs::path full = fs::path(ContentDir()) / relative;
    std::error_code ec;
    if (!fs::is_regular_file(full, ec)) return fail("not found");
    // ec is tested after the size query, so a failed query is refused too. The limit of 16u << 20
    // is 16,777,216 bytes, and a file of exactly that size is still read.
    if (fs::file_size(full, ec) > MAX_FILE_BYTES || ec) return fail("too large or unreadable");
    std::ifstream in(full, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) return fail("cannot be read");
    try {
        r.asset = loader->second(p.path, bytes);
        if (!r.asset) return fail("the loader made nothing of it");
    } catch (const ContentError& e) {
        r.error = e.what();  // content errors already name the file
        r.isDone = true;
        return;
    }
    r.progress = 0.9f;
}

void ResourceStore::Complete(ResourceRequest& r) {
    // Progress and isDone are final before the event is raised, so a handler sees a finished
    // request.
    r.progress = 1;
    r.isDone = true;
    r.completed.Raise(r);
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    return ResourceStore::Of(Engine::Current()).LoadAsync(path);
}

void Resources::RegisterLoader(const std::string& extension, ResourceStore::Loader loader) {
    ResourceStore::Of(Engine::Current()).RegisterLoader(extension, std::move(loader));
}

}  // namespace engine
