/*
 * Switches on the referenced object from a delayed callback, which looks it up only then.
 */
#include "src/scenes/services_starter.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void ServicesStarter::Start() {
    RunAfterFrames(1, [this] {
        if (engine::GameObject* go = services.get()) go->SetActive(true);
    });
}

}  // namespace game
