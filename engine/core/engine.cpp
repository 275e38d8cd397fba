#include "engine/core/engine.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/memory_policy.hpp"

namespace engine {

namespace {
Engine* current = nullptr;

// Makes an engine current for a scope and puts the outer one back however the scope ends, an
// exception included: a throwing frame never leaves a nested engine current.
class CurrentScope {
public:
    explicit CurrentScope(Engine* engine) : outer_(current) { current = engine; }
    ~CurrentScope() { current = outer_; }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

private:
    Engine* outer_;
};
}  // namespace

Engine::Engine(EngineConfig config) : config_(config) {
    ApplyMemoryPolicy();
    previous_ = current;
    current = this;
    persistent_ = std::make_unique<Scene>(Scene::PERSISTENT_INDEX, "DontDestroyOnLoad");
    persistent_->Activate();
    // Room for a busy frame's input from the start: input never grows a queue while playing.
    pendingInput_.reserve(INPUT_QUEUE_RESERVE);
    frameInput_.reserve(INPUT_QUEUE_RESERVE);
}

Engine::~Engine() {
    // Components see OnDisable/OnDestroy while the systems they talk to still exist.
    while (!scenes_.empty()) {
        FreeScene(*scenes_.back());
        scenes_.pop_back();
    }
    FreeScene(*persistent_);
    persistent_.reset();
    systems_.clear();
    localsByKey_.clear();
    while (!locals_.empty()) locals_.pop_back();
    // Engines need not end in the reverse order of their making: one that is not current leaves
    // the current engine alone, and an engine that named it as its host takes its host instead.
    if (current == this) {
        current = previous_;
    } else {
        for (Engine* e = current; e; e = e->previous_)
            if (e->previous_ == this) e->previous_ = previous_;
    }
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}
bool Engine::HasCurrent() {
    return current != nullptr;
}

// One frame, in this order:
//  1. Input: platform events and injected events become this frame's pointer and back-key state.
//  2. Time: unscaled and scaled frame time; the real-time clock advances.
//  3. Start for components activated since the last frame.
//  4. Fixed steps of fixedDeltaTime scaled seconds (at most maxFixedStepsPerFrame): every
//     FixedUpdate, then each system's FixedStep (physics), then AfterFixedStep (contacts, triggers).
//  5. Start for components activated during the fixed steps; Update; frame routines; LateUpdate.
//  6. Deferred work: destruction, then scene unloads, replace-all loads, additive loads and activations;
//     a scene activated here has its Starts run at once, so that its first picture is of the
//     started scene (a level's tints and layout); then each system's EndOfFrame (resource loads).
//  7. Render, then audio (with unscaled time, so fades run while the game is paused).
void Engine::RunFrame(float realDeltaSeconds) {
    const CurrentScope scope(this);

    ApplyInput();

    time_.unscaledDeltaTime = realDeltaSeconds;
    time_.deltaTime = realDeltaSeconds * time_.timeScale;
    time_.realtimeSinceStartup += realDeltaSeconds;
    time_.time += time_.deltaTime;
    time_.frameCount++;

    RunPendingStarts();

    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    const double fixedDt = time_.fixedDeltaTime;
    while (fixedAccumulator_ + 1e-7 >= fixedDt && steps < config_.maxFixedStepsPerFrame) {
        fixedAccumulator_ -= fixedDt;
        ++steps;
        time_.inFixedStep = true;
        ForEachLive([](Component* c) { c->FixedUpdate(); });
        for (auto& s : systems_) s->FixedStep(time_.fixedDeltaTime);
        for (auto& s : systems_) s->AfterFixedStep();
        time_.inFixedStep = false;
    }
    if (steps == config_.maxFixedStepsPerFrame && fixedAccumulator_ > fixedDt) fixedAccumulator_ = 0;

    RunPendingStarts();
    ForEachLive([](Component* c) { c->Update(); });
    TickRoutines();
    ForEachLive([](Component* c) { c->LateUpdate(); });

    ProcessDestroyQueue();
    if (ProcessSceneOperations()) RunPendingStarts();
    ProcessDestroyQueue();
    for (auto& s : systems_) s->EndOfFrame();

    for (auto& s : systems_) s->Render();
    for (auto& s : systems_) s->AudioUpdate(time_.unscaledDeltaTime);
}

template <class F>
void Engine::ForEachLive(F&& f) {
    // Components created during the loop are appended and skipped: they have not started yet.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) f(c);
    }
}

// Key and pointer edges last one frame, while pointerHeld and pointerPosition carry over. A press
// and release within the same frame set both pointerDown and pointerUp and leave pointerHeld
// false.
void Engine::ApplyInput() {
    input_.pointerDown = input_.pointerUp = input_.backKeyDown = input_.submitKeyDown = false;
    input_.eraseKeyPresses = 0;
    frameInput_.clear();
    if (inputSource_) inputSource_->Pump(frameInput_);
    input_.typedText.assign(pendingText_);  // keeps its storage: a steady frame allocates nothing
    pendingText_.clear();
    // Injected events come after the platform's, so their pointer position wins when both are
    // present.
    frameInput_.insert(frameInput_.end(), pendingInput_.begin(), pendingInput_.end());
    pendingInput_.clear();
    for (const InputEvent& e : frameInput_) {
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                input_.pointerDown = input_.pointerHeld = true;
                input_.pointerPosition = e.position;
                break;
            case InputEvent::Kind::PointerUp:
                input_.pointerUp = true;
                input_.pointerHeld = false;
                input_.pointerPosition = e.position;
                break;
            case InputEvent::Kind::PointerMove:
                input_.pointerPosition = e.position;
                break;
            case InputEvent::Kind::BackKey:
                if (!SystemTookBackKey()) input_.backKeyDown = true;
                break;
            case InputEvent::Kind::EraseKey:
                ++input_.eraseKeyPresses;
                break;
            case InputEvent::Kind::SubmitKey:
                input_.submitKeyDown = true;
                break;
            case InputEvent::Kind::Quit:
                quitRequested_ = true;
                break;
            case InputEvent::Kind::ToggleFullscreen:
                break;  // handled by the window
        }
    }
}

// Systems are asked in the order they were added, and the first to accept ends the search.
bool Engine::SystemTookBackKey() {
    for (auto& s : systems_)
        if (s->TakeBackKey()) return true;
    return false;
}

void Engine::RegisterComponent(Component* c) {
    components_.push_back(c);
}

void Engine::QueueStart(Component* c) {
    pendingStarts_.push_back(Ref<Component>(c));
}

// Repeats until nothing is queued, so objects activated by a Start get their own Start in the same
// call. Entries that are inactive by now are dropped unstarted and must be queued again.
void Engine::RunPendingStarts() {
    // Two lists that trade places keep their storage: activating pooled objects allocates nothing.
    while (!pendingStarts_.empty()) {
        std::vector<Ref<Component>>& batch = startBatch_;
        batch.swap(pendingStarts_);
        for (auto& r : batch) {
            Component* c = r.get();
            if (c && !c->started_ && c->isActiveAndEnabled()) {
                // Set before the call, so a component queued twice starts once.
                c->started_ = true;
                c->Start();
            }
        }
        batch.clear();
    }
}

void Engine::AddRoutine(Component* owner, int frames, std::function<void()> action) {
    // A count below 1 is raised to 1: asked for in frame 10 with 0 frames, the action is due in
    // frame 11.
    routines_.push_back({Ref<Component>(owner), time_.frameCount + std::max(frames, 1), std::move(action)});
}

void Engine::TickRoutines() {
    const size_t count = routines_.size();  // routines added by an action wait at least a frame
    for (size_t i = 0; i < count; ++i) {
        Routine& r = routines_[i];
        Component* owner = r.owner.get();
        // Only destruction and an inactive object cancel a routine; a component that is merely
        // disabled still gets its action.
        if (!owner || owner->destroyRequested() || owner->gameObject().destroyRequested() ||
            !owner->gameObject().activeInHierarchy()) {
            r.dueFrame = -1;
            continue;
        }
        if (r.dueFrame >= 0 && time_.frameCount >= r.dueFrame) {
            // Moved into a local so the callable stays alive if the action makes routines_
            // reallocate.
            auto action = std::move(r.action);
            r.dueFrame = -1;
            action();  // may append to routines_: don't touch `r` after this
        }
    }
    std::erase_if(routines_, [](const Routine& r) { return r.dueFrame < 0; });
}

// The whole subtree is marked at once, so checks of destroyRequested() see it this frame, but only
// the root is queued, since processing it takes the children along.
void Engine::Destroy(GameObject& go) {
    if (go.destroyRequested_) return;
    std::vector<GameObject*> stack{&go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->destroyRequested_ = true;
        for (auto* child : g->transform().children()) stack.push_back(&child->gameObject());
    }
    destroyQueue_.push_back(Ref<Object>(&go));
}

void Engine::Destroy(Component& c) {
    if (c.destroyRequested_) return;
    c.destroyRequested_ = true;
    destroyQueue_.push_back(Ref<Object>(&c));
}

// Works in batches: an OnDestroy that destroys something else fills the queue again, and the outer
// loop handles it in the same call.
void Engine::ProcessDestroyQueue() {
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue_);
        for (auto& r : batch) {
            Object* o = r.get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                // Deactivate the subtree first (OnDisable), then OnDestroy, then free.
                go->RefreshActiveInHierarchy();
                std::vector<GameObject*> subtree{go};
                // The list grows while it is walked, which puts each parent ahead of its children.
                for (size_t i = 0; i < subtree.size(); ++i)
                    for (auto* child : subtree[i]->transform().children())
                        subtree.push_back(&child->gameObject());
                for (auto* g : subtree)
                    for (auto& c : g->components_) {
                        c->destroyRequested_ = true;
                        c->OnDestroy();
                        for (auto& s : systems_) s->BeforeDestroy(*c);
                        // Nulling instead of erasing keeps the other components' positions; the
                        // gaps are closed once the queue is empty.
                        std::replace(components_.begin(), components_.end(), c.get(),
                                     static_cast<Component*>(nullptr));
                    }
                componentsDirty_ = true;
                go->transform().SetParent(nullptr);
                // Backwards, so children are freed before their parents.
                for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
                    for (auto& s : systems_) s->BeforeDestroy(**it);
                    auto owned = (*it)->scene_->Release(*it);
                }
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                if (c->onEnableCalled_) {
                    // Cleared before the call, so OnDisable is not run twice for one OnEnable.
                    c->onEnableCalled_ = false;
                    c->OnDisable();
                    c->DropActiveConnections();
                }
                c->OnDestroy();
                for (auto& s : systems_) s->BeforeDestroy(*c);
                std::replace(components_.begin(), components_.end(), c, static_cast<Component*>(nullptr));
                componentsDirty_ = true;
                c->owner_->RemoveDestroyedComponents();
            }
        }
    }
    if (componentsDirty_) {
        std::erase(components_, static_cast<Component*>(nullptr));
        componentsDirty_ = false;
    }
}

// Works in passes over the whole scene: disable, OnDestroy, forget the pointers, free. No object
// is freed before the last pass, so an OnDestroy can still reach its neighbours in the scene.
void Engine::FreeScene(Scene& scene) {
    scene.unloading_ = true;
    for (size_t i = 0; i < scene.objects_.size(); ++i) {
        GameObject* go = scene.objects_[i].get();
        if (!go->transform().parent()) go->RefreshActiveInHierarchy();  // OnDisable
    }
    for (auto& go : scene.objects_) {
        go->destroyRequested_ = true;
        for (auto& c : go->components_) {
            c->destroyRequested_ = true;
            c->OnDestroy();
            for (auto& s : systems_) s->BeforeDestroy(*c);
        }
        for (auto& s : systems_) s->BeforeDestroy(*go);
    }
    for (auto& go : scene.objects_)
        for (auto& c : go->components_)
            std::replace(components_.begin(), components_.end(), c.get(), static_cast<Component*>(nullptr));
    std::erase(components_, static_cast<Component*>(nullptr));
    scene.objects_.clear();
}

Scene& Engine::activeScene() {
    if (sceneBeingBuilt_) return *sceneBeingBuilt_;
    // With no scene loaded, new objects go to the persistent scene.
    return scenes_.empty() ? *persistent_ : *scenes_.front();
}

Scene* Engine::GetScene(int buildIndex) const {
    if (buildIndex == Scene::PERSISTENT_INDEX) return persistent_.get();
    for (auto& s : scenes_)
        if (s->buildIndex() == buildIndex && s->activated_ && !s->unloading_) return s.get();
    return nullptr;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex, int replaces) {
    auto op = std::make_shared<AsyncOperation>();
    pendingLoads_.push_back({buildIndex, op, nullptr, replaces});
    return op;
}

std::shared_ptr<AsyncOperation> Engine::UnloadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    pendingUnloads_.push_back({buildIndex, op});
    return op;
}

// A later call in the same frame replaces the earlier one, as only one index is kept.
void Engine::LoadScene(int buildIndex) {
    pendingReplaceAll_ = buildIndex;
}

Scene& Engine::BuildScene(int buildIndex) {
    auto scene = std::make_unique<Scene>(buildIndex, catalogue_.NameOf(buildIndex));
    Scene* raw = scene.get();
    // Saved so that a build started inside another build hands the role back to the outer scene.
    Scene* outer = sceneBeingBuilt_;
    sceneBeingBuilt_ = raw;
    catalogue_.BuilderOf(buildIndex)(*raw);
    sceneBeingBuilt_ = outer;
    scenes_.push_back(std::move(scene));
    return *raw;
}

Scene& Engine::LoadSceneImmediately(int buildIndex) {
    const CurrentScope scope(this);
    Scene& s = BuildScene(buildIndex);
    s.Activate();
    return s;
}

bool Engine::ProcessSceneOperations() {
    bool activated = false;
    if (pendingReplaceAll_ >= 0) {
        int index = pendingReplaceAll_;
        pendingReplaceAll_ = -1;
        while (!scenes_.empty()) {
            FreeScene(*scenes_.back());
            scenes_.pop_back();
        }
        if (catalogue_.Has(index)) {
            BuildScene(index).Activate();
            activated = true;
            ++sceneActivations_;
        }
    }

    std::vector<PendingUnload> unloads;
    unloads.swap(pendingUnloads_);
    for (auto& u : unloads) {
        auto it = std::find_if(scenes_.begin(), scenes_.end(),
                               [&](auto& s) { return s->buildIndex() == u.buildIndex && s->activated_; });
        if (it != scenes_.end()) {
            std::unique_ptr<Scene> doomed = std::move(*it);
            scenes_.erase(it);
            FreeScene(*doomed);
        }
        u.op->progress = 1;
        u.op->isDone = true;
        u.op->completed.Raise(*u.op);
    }

    // Loads requested this frame are built now and activated in a later frame.
    std::vector<PendingLoad> loads;
    loads.swap(pendingLoads_);
    for (auto& l : loads) {
        if (!catalogue_.Has(l.buildIndex)) {
            l.op->isDone = true;
            l.op->progress = 1;
            l.op->completed.Raise(*l.op);
            continue;
        }
        if (!l.built) {
            l.built = &BuildScene(l.buildIndex);
            l.built->activated_ = false;
            l.op->progress = 0.9f;
            pendingLoads_.push_back(std::move(l));
            continue;
        }
        if (!l.op->allowSceneActivation) {
            pendingLoads_.push_back(std::move(l));
            continue;
        }
        if (l.replaces >= 0) {
            // The oldest activated scene of that index other than this one: swaps requested in
            // quick succession replace one scene each.
            auto old = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) {
                return s->buildIndex() == l.replaces && s->activated_ && s.get() != l.built;
            });
            if (old != scenes_.end()) {
                std::unique_ptr<Scene> doomed = std::move(*old);
                scenes_.erase(old);
                FreeScene(*doomed);
            }
        }
        l.built->Activate();
        activated = true;
        ++sceneActivations_;
        l.op->progress = 1;
        l.op->isDone = true;
        l.op->completed.Raise(*l.op);
    }
    return activated;
}

// Unlike ForEachLive, this also reaches active components that have not started, and the size is
// read anew each turn, so ones added by a handler are included.
void Engine::SendApplicationPause(bool paused) {
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i] && components_[i]->isActiveAndEnabled())
            components_[i]->OnApplicationPause(paused);
}

// Only delivers the notification; quitRequested_ is left as it is.
void Engine::SendApplicationQuit() {
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i] && components_[i]->isActiveAndEnabled()) components_[i]->OnApplicationQuit();
}

}  // namespace engine
