#pragma once
// A level piece: its set-up record (plain, so a level file fills it), the reader of its record in
// a level file and the function that assembles it in a scene with what a player sees and the
// physics needs. Positions are world units in the plane z = 0, angles degrees. `withArt` false
// builds the same objects without reading sprites or animators (benchmarks, bare tests).
#include "src/common/geometry.hpp"

namespace engine {
class JsonField;
class Scene;
}  // namespace engine

namespace game {

class BadHeartController;
class GoodHeartController;
class OutsideMarker;
class TapToStartHeart;

// Shared tuning of the hearts' bodies and pictures. Each body is the size of its heart as drawn
// (the mean of the opaque picture's half width and half height), so what touches is what shows.
struct HeartLooks {
    static constexpr float RADIUS = 0.257f;      // the good heart
    static constexpr float BAD_RADIUS = 0.278f;  // the bad heart, spikes included
    static constexpr float MASS = 0.2827f;       // kept from the first tuning: forces are sized for it
    static constexpr float PICTURE_SIZE = 0.67f;
    static constexpr float VERTICAL_SPEED_TO_CHANGE_SPRITE = 1.5f;  // units per second
};

struct PlayArea {
    float leftLimit = -3.5f, rightLimit = 3.5f, bottomLimit = -6, topLimit = 5;
};

struct HeartSetup {
    Vector3 position;
    Vector3 throwDirection{1, 1, 0};  // the heart's right axis points along it
    PlayArea limits;
    float verticalSpeedToChangeSprite = HeartLooks::VERTICAL_SPEED_TO_CHANGE_SPRITE;
    bool fixPosition = false;
    bool withArt = true;
};

// Its play-area limits are the level's bounds, which the reader does not know.
HeartSetup ReadHeart(const engine::JsonField& f);

GoodHeartController* CreateGoodHeart(engine::Scene& scene, const HeartSetup& setup);
BadHeartController* CreateBadHeart(engine::Scene& scene, const HeartSetup& setup);
// A heart of the attract display: the good heart's body and looks, no heart controller (so no
// bounds, sounds or level), starting over once its local x passes `xLimit`. `limits` is unused.
TapToStartHeart* CreateTapToStartHeart(engine::Scene& scene, const HeartSetup& setup, float xLimit);
// Hidden until its heart flies above `topLimit` (the heart's top limit); rides just below it.
OutsideMarker* CreateOutsideMarker(engine::Scene& scene, float topLimit, bool forBadHeart,
                                   bool withArt = true);

}  // namespace game
