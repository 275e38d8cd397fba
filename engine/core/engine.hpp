#pragma once
// The one engine instance: scenes, components, time, input, routines and the plugged-in systems.
// RunFrame is the frame loop; read its comment for the order of everything a frame does.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/core/input.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/time.hpp"

namespace engine {

class Component;
class GameObject;

struct EngineConfig {
    bool realClock = false;  // false: real time advances by the frame step given to RunFrame
    int maxFixedStepsPerFrame = 5;
    int screenWidth = 1080;
    int screenHeight = 1920;
    // Reference pixels along the bottom that something outside the game covers (an advert
    // banner); the game lays play out above them.
    int screenBottomInset = 0;
    // Reference pixels along the top that the game's own bar covers while a level is played.
    int screenTopInset = 0;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the static facades (Time, Input, SceneManager, ...) talk to. Set by the constructor.
    static Engine& Current();
    static bool HasCurrent();
    // The engine that was current when this one was made (a nested engine's host), or null.
    Engine* enclosing() const { return previous_; }

    void RunFrame(float realDeltaSeconds);

    TimeState& time() { return time_; }
    InputState& input() { return input_; }
    SceneCatalogue& catalogue() { return catalogue_; }
    EngineConfig& config() { return config_; }

    void SetInputSource(InputSource* source) { inputSource_ = source; }
    void QueueInput(const InputEvent& e) { pendingInput_.push_back(e); }
    // Text typed on the keyboard (UTF-8), seen by the next frame's input.
    void QueueText(const std::string& text) { pendingText_ += text; }

    template <class T>
    T* AddSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        systemsByType_[std::type_index(typeid(T))] = raw;
        systems_.push_back(std::move(system));
        return raw;
    }
    template <class T>
    T* GetSystem() const {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // This engine's own T, for what would otherwise be a function-local static (events, caches,
    // the random generator): made on first use and destroyed with the engine after its scenes and
    // systems, so engines alive at once or one after another never share it. Callers that keep
    // the same type apart name a Key (a class local to the caller; it may stay incomplete).
    template <class T, class Key = T>
    T& Local() {
        const std::type_index key(typeid(LocalKey<T, Key>));
        if (auto it = localsByKey_.find(key); it != localsByKey_.end())
            return static_cast<LocalValue<T>*>(it->second)->value;
        auto made = std::make_unique<LocalValue<T>>();
        T& value = made->value;
        localsByKey_.emplace(key, made.get());
        locals_.push_back(std::move(made));
        return value;
    }

    // Scenes
    Scene& persistentScene() { return *persistent_; }
    // The scene new objects go to when none is named: the scene being built, else the first loaded one.
    Scene& activeScene();
    const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return scenes_; }
    // `replaces`: the build index of a scene destroyed in the step that activates this one.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, int replaces = -1);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    void LoadScene(int buildIndex);
    Scene* GetScene(int buildIndex) const;
    long sceneActivations() const { return sceneActivations_; }  // scenes activated so far
    // Builds and activates a scene now, outside the frame loop (tests and tools).
    Scene& LoadSceneImmediately(int buildIndex);

    // Destruction is deferred to the end of the frame.
    void Destroy(GameObject& go);
    void Destroy(Component& c);

    // First active-and-enabled component of type T among the loaded scenes (the Singleton query).
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : components_)
            if (c && c->isActiveAndEnabled())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (c && c->isActiveAndEnabled())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }

    // Application notifications, delivered to every active component.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Internal, called by GameObject/Component.
    void RegisterComponent(Component* c);
    void QueueStart(Component* c);
    void AddRoutine(Component* owner, int frames, std::function<void()> action);

private:
    template <class T, class Key>
    struct LocalKey {};
    struct LocalSlot {
        virtual ~LocalSlot() = default;
    };
    template <class T>
    struct LocalValue final : LocalSlot {
        T value{};
    };

    struct Routine {
        Ref<Component> owner;
        long dueFrame;  // frameCount at which it runs; -1 once done or cancelled
        std::function<void()> action;
    };
    struct PendingLoad {
        int buildIndex;
        std::shared_ptr<AsyncOperation> op;
        Scene* built = nullptr;
        int replaces = -1;  // build index of the scene destroyed as this one activates, or -1
    };
    struct PendingUnload {
        int buildIndex;
        std::shared_ptr<AsyncOperation> op;
    };

    void ApplyInput();
    bool SystemTookBackKey();
    void RunPendingStarts();
    void TickRoutines();
    void ProcessDestroyQueue();
    bool ProcessSceneOperations();  // whether a scene was activated
    void FreeScene(Scene& scene);
    Scene& BuildScene(int buildIndex);
    template <class F>
    void ForEachLive(F&& f);

    EngineConfig config_;
    TimeState time_;
    InputState input_;
    InputSource* inputSource_ = nullptr;
    static constexpr size_t INPUT_QUEUE_RESERVE = 256;
    std::vector<InputEvent> pendingInput_;
    std::vector<InputEvent> frameInput_;
    std::string pendingText_;
    SceneCatalogue catalogue_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* sceneBeingBuilt_ = nullptr;
    long sceneActivations_ = 0;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<PendingUnload> pendingUnloads_;
    int pendingReplaceAll_ = -1;
    std::vector<Component*> components_;  // creation order; nulls are compacted at the end of a frame
    bool componentsDirty_ = false;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> startBatch_;  // the starts being run
    std::vector<Routine> routines_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
    std::vector<std::unique_ptr<LocalSlot>> locals_;  // creation order; destroyed in reverse
    std::unordered_map<std::type_index, LocalSlot*> localsByKey_;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

// The current engine's Local<T, Key>(); throws when no engine is running.
template <class T, class Key = T>
T& PerEngine() {
    return Engine::Current().Local<T, Key>();
}

}  // namespace engine
