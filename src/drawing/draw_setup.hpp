#pragma once
// Assembles the drawing controller with its rail pool and preview lines, and designer-placed
// rails, with the game's authored looks and tuning. Scene builders call these; nothing else
// creates rails.
//
// - `draw_setup.*`: `CreateDrawController(scene, DrawSetup)` builds "Draw" with its pool (objects
//   tagged "Rail" at the origin: mesh filter, mesh renderer with the "rail_texture" material, mesh
//   collider, "rail_cap" caps), the preview line (material sampling "_AnimatedTex", scrolling
//   "preview_line" dashes) and the blocked line ("line_blocked"). `CreatePreDrawnRail(scene,
//   shape)` makes a designer rail for a level scene (and the attract display) with its own look:
//   riveted steel ("rail_fixed_texture", bolt-head "rail_fixed_cap"; flat grey-blue without art),
//   laid out and tiled like the candy rail, so a rail the level places never passes for one the
//   player drew. Only the pictures differ: mesh, collider, tiling and fade are the same. Spacing thresholds
//   are squared distances for skipping and linear steps for gap filling; the defaults give filled gaps a
//   point every 0.1 units, the spacing the textures are drawn for. No-drawing zones are layer
//   `Layers::NO_DRAW_ZONE` (8, `src/common/layers.hpp`).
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
    int poolSize = 6;     // rails a player can have on screen at once
    float width = 0.09f;  // rail half-width, world units
    // Both thresholds are squared distances for skipping points but linear steps for filling gaps
    // (× 2 on rails, × 4 on the preview). Filled gaps get a point every 0.1 units, the spacing the
    // rail and preview textures are drawn for (3 points a tile); slow strokes space points up to
    // 0.22 (rails) and 0.16 (preview) apart.
    float dstToNewPoint = 0.05f;
    float dstToleranceLineRenderer = 0.025f;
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
