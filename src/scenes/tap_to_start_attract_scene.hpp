#pragma once
// The attract display behind the tap-to-start screen: its own camera and backdrop, a few rails
// across the middle of the view (clear of the logo above and the buttons below), and hearts that
// ride them in a loop. It lives far to the right of every level and of the menu's own view, under
// one root that is built inactive: whoever shows tap-to-start switches it on.
#include "src/common/geometry.hpp"

namespace engine {
class Scene;
}

namespace game {

class TapToStartController;

struct TapToStartAttract {
    static constexpr Vector3 CENTER{1000, 0, 0};  // the view's centre, world units
    static constexpr float X_LIMIT = 3.5f;        // the hearts' limit: just past the view's right edge
};

// `withArt` false skips every picture (tests and benchmarks); the physics is the same.
TapToStartController* BuildTapToStartAttract(engine::Scene& scene, bool withArt = true);

}  // namespace game
