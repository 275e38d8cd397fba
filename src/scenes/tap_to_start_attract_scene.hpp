#pragma once
// The attract display behind the tap-to-start screen: its own camera and backdrop, a few rails
// across the middle of the view (clear of the logo above and the buttons below), and hearts that
// ride them in a loop. It lives far to the right of every level and of the menu's own view, under
// one root that is built inactive: whoever shows tap-to-start switches it on.
//
// - `src/scenes/tap_to_start_attract_scene.cpp` is the content: one root at the origin (rails must
//   sit there) with the display's own camera and dusk backdrop centred at x = 1000, far from every
//   level and from the menu camera at x = −1000. The rails follow one upward-curving line 1.2 units
//   apart, clear of the logo above and the buttons below; each heart starts off the left edge 0.6
//   above its rail's start (halfway between its rail and the one above), lands a third of the way
//   along and crosses its limit (3.5, past the right edge) still riding, as the rails end beyond
//   it. The root is built inactive; `TapToStartUI::Show` and `Hide` switch it, so the display is out
//   of the physics whenever a level plays, and it resumes where it stood when the screen comes back.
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
