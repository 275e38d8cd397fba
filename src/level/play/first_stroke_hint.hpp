#pragma once
// Teaches the first level by showing, not telling: until that level is passed (as the saved
// progress says), a few seconds without a stroke bring a hand that draws the recorded solution
// over its ghost and fades away, again after each idle spell. The moment the player draws, it
// is gone. A picture in the level's scene, so it ends with the attempt.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "src/level/play/level_file.hpp"

namespace engine {
class SpriteRenderer;
}

namespace game {

class LevelController;
class SolutionGhost;

class FirstStrokeHint : public engine::Component {
public:
    static constexpr float IDLE_SECONDS = 3.0f;  // without a stroke before the hand comes
    static constexpr float FADE_SECONDS = 0.8f;  // after the hand has drawn the solution once
    static constexpr float HAND_SIZE = 0.8f;     // world units wide; the picture is 192 x 240
    static constexpr int SORTING_ORDER = 49;     // over the ghost

    void Update() override;

    engine::Ref<LevelController> level;
    std::vector<LevelFile::Stroke> solution;

    // Read by tests: the hand on screen, and the ghost it draws.
    engine::Ref<engine::SpriteRenderer> hand;
    engine::Ref<SolutionGhost> ghost;

private:
    bool Wanted() const;
    void Show();
    void Stop();
    void MoveHand();

    float idle_ = 0;
};

}  // namespace game
