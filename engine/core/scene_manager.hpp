#pragma once
// Scenes addressed by build index: asynchronous additive load and unload, replace-all load,
// and a persistent scene for objects that survive loads.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/event.hpp"

namespace engine {

class Scene;
class GameObject;

class AsyncOperation {
public:
    float progress = 0;  // 0..0.9 while loading or held, 1 when done
    bool isDone = false;
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;
};

using SceneBuilder = std::function<void(Scene&)>;

// Maps build indices to the code that fills a fresh scene with its objects.
class SceneCatalogue {
public:
    void Register(int buildIndex, std::string name, SceneBuilder builder);
    bool Has(int buildIndex) const { return entries_.count(buildIndex) != 0; }
    const std::string& NameOf(int buildIndex) const;
    const SceneBuilder& BuilderOf(int buildIndex) const;
    int count() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    std::map<int, Entry> entries_;
};

class SceneManager {
public:
    // Builds the scene at the end of this frame and activates it at the end of the next frame in
    // which allowSceneActivation is set. Never completes within the calling frame.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Loads `loadIndex` as LoadSceneAsync does and destroys the scene `unloadIndex` in the same
    // step that activates the new one (the same index restarts a scene). Until then the old scene
    // runs and draws, so that no frame shows neither: a level followed by its restart or the next.
    static std::shared_ptr<AsyncOperation> SwapSceneAsync(int unloadIndex, int loadIndex);
    // Destroys the scene's objects at the end of this frame. Unknown or unloaded index: done at once.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    // Replaces every loaded scene (except the persistent one) at the end of this frame.
    static void LoadScene(int buildIndex);
    static Scene* GetSceneByBuildIndex(int buildIndex);  // a loaded scene, or null
    static bool IsLoaded(int buildIndex);
    static void DontDestroyOnLoad(GameObject& root);
};

}  // namespace engine
