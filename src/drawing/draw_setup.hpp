#pragma once
// Assembles the drawing controller with its rail pool and preview lines, and designer-placed
// rails, with the game's authored looks and tuning. Scene builders call these; nothing else
// creates rails.
#include <vector>

#include "src/common/geometry.hpp"
#include "src/common/layers.hpp"
#include "src/drawing/pre_drawn_rail.hpp"

namespace engine {
class Scene;
}

namespace game {

class Draw;
class RailObject;

struct DrawSetup {
    int poolSize = 6;                        // rails a player can have on screen at once
    float width = 0.09f;                     // rail half-width, world units
    float dstToNewPoint = 0.01f;             // squared: points closer than 0.1 units are ignored
    float dstToleranceLineRenderer = 0.01f;  // squared, for the preview
    int drawDisableZoneCollisionMask = Layers::Mask(Layers::NO_DRAW_ZONE);
    bool withArt = true;  // false: flat materials, no sprite files read (benchmarks, bare tests)
};

// The "Draw" object with its pool ("Rail" objects, inactive until a stroke ends) and the preview
// and blocked-segment lines, all in `scene`.
Draw* CreateDrawController(engine::Scene& scene, const DrawSetup& setup = {});

// A rail object tagged "Rail" at the world origin, inactive until built: the parts every rail has.
// `width` (the ribbon's half-width) sizes the caps.
RailObject* CreateRailObject(engine::Scene& scene, const char* name, float width, bool withArt = true);

// A designer-placed rail for a level scene; LevelController.Init builds it through Draw.
RailObject* CreatePreDrawnRail(engine::Scene& scene, const PreDrawnRail& shape, bool withArt = true);

}  // namespace game
