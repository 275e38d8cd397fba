#pragma once
// A level piece: its set-up record (plain, so a level file fills it), the reader of its record in
// a level file and the function that assembles it in a scene with what a player sees and the
// physics needs. Positions are world units in the plane z = 0, angles degrees. `withArt` false
// builds the same objects without reading sprites or animators (benchmarks, bare tests).
#include <vector>

#include "src/actors/block_pieces.hpp"

namespace engine {
class JsonField;
class Scene;
}  // namespace engine

namespace game {

class BuildingsController;

struct BuildingsSetup {
    std::vector<BoxSetup> colliders;  // solid once switched on
    bool hasTrigger = false;          // the controller's own volume
    BoxSetup trigger;
    std::vector<BoxSetup> exitTriggers;
    bool collidersStartEnabled = false;
    bool withArt = true;
};

BuildingsSetup ReadBuildings(const engine::JsonField& f);
// Every level has one, possibly with nothing in it.
BuildingsController* CreateBuildings(engine::Scene& scene, const BuildingsSetup& setup);

}  // namespace game
