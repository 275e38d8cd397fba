#pragma once
// Visits every component of the persistent and loaded scenes whose object is active in the
// hierarchy, without allocating: the render system and the UI event system gather their
// participants this way each frame.
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace engine {

template <class F>
void ForEachActiveComponent(Engine& engine, F&& visit) {
    auto walk = [&](const Scene& scene) {
        for (const auto& go : scene.objects())
            if (go->activeInHierarchy())
                for (const auto& c : go->components())
                    if (c->isActiveAndEnabled()) visit(*c);
    };
    walk(engine.persistentScene());
    for (const auto& s : engine.loadedScenes()) walk(*s);
}

}  // namespace engine
