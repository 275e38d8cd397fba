#pragma once
// The objects that live for the whole run from the first scene on: the data manager with its
// modules, analytics, the ads facade, and the UI event system. Built into the splash scene (marked
// persistent), or straight into the persistent scene when the game starts in a level; developer
// runs pass `outsideServices` false, and no advert, banner or sign-in ever starts in them.
namespace engine {
class Scene;
}

namespace game {

void CreateGameServices(engine::Scene& scene, bool outsideServices = true);

}  // namespace game
