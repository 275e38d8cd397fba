#include "src/drawing/pre_drawn_rail.hpp"

#include <string>

#include "engine/core/json.hpp"
#include "src/common/json_fields.hpp"

namespace game {

// Pre-drawn rails get no gap filling, so they carry the density a finger draws at: the rail's
// texture and its direction along the line are made for a point every 0.1 units.
PreDrawnRail ReadPreDrawnRail(const engine::JsonField& f) {
    PreDrawnRail rail;
    const bool plain = f.raw().is_array();
    if (!plain) OnlyKeys(f, {"points", "gameplayLine", "width"});
    const engine::JsonField points = plain ? f : f["points"];
    rail.points = Points(points, 2);
    if (!plain) {
        rail.gameplayLine = f.Bool("gameplayLine", rail.gameplayLine);
        rail.width = f.Float("width", rail.width);
        if (!(rail.width > 0)) f["width"].Fail("must be positive");
    }
    for (size_t i = 0; i + 1 < rail.points.size(); ++i)
        if ((rail.points[i + 1] - rail.points[i]).Magnitude() > PreDrawnRail::MAX_POINT_GAP)
            points[i + 1].Fail("more than " + std::to_string(PreDrawnRail::MAX_POINT_GAP).substr(0, 4) +
                               " units from the point before (author rails at drawn density)");
    return rail;
}

}  // namespace game
