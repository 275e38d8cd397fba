/*
 * Looks up states, parameters and clips by linear scan and loads controllers through a per-path
 * cache, so callers asking for one name share a single parsed, read-only controller.
 */
#include "engine/animation/animator_controller.hpp"

#include "engine/core/content_cache.hpp"
#include "engine/core/content_path.hpp"
#include "engine/core/json.hpp"

namespace engine {

int AnimatorLayer::FindState(int nameHash) const {
    // The first match wins: if two states carried the same hash, the later one could not be
    // reached by it.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(int nameHash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindClip(std::string_view clipName) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == clipName) return static_cast<int>(i);
    return -1;
}

float AnimatorController::StateLength(const AnimatorState& state) const {
    // The test keeps the -1 of a clipless state from being used as an index.
    return state.clip >= 0 ? clips[state.clip].length : 1.0f;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromFile(const std::string& path) {
    return FromJson(JsonFile(path));
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
    // Levels reload often: each file is parsed once.
    static ContentCache<std::shared_ptr<const AnimatorController>> cache("AnimatorController::Load");
    // The relative path is the cache key, so "door" is looked up as "animators/door.json".
    return cache.Get("animators/" + name + ".json", [](const std::string& path) { return FromFile(path); });
}

}  // namespace engine
