#pragma once
// The objects that live for the whole run from the first scene on: the data manager with its
// modules and the time manager, analytics, the ads facade, the leaderboard layer over the local
// games service, and the UI event system. Built into the splash scene (marked persistent), or
// straight into the persistent scene when the game starts in a level.
namespace engine {
class Scene;
}

namespace game {

struct ServicesOptions {
    // Developer runs pass false: no advert, banner or sign-in ever starts in them.
    bool outsideServices = true;
    // The data manager's start-up (which blocks while it asks for internet time) waits until one
    // frame has been drawn, so the window shows the splash meanwhile.
    bool afterFirstFrame = false;
};

void CreateGameServices(engine::Scene& scene, ServicesOptions options = {});

}  // namespace game
