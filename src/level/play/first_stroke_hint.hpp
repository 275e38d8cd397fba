#pragma once
// Teaches the first level by showing, not telling: until that level is passed (as the saved
// progress says), a few seconds without a stroke bring a hand that draws the recorded solution
// over its ghost and fades away, again after each idle spell. The moment the player draws, it
// is gone. A picture in the level's scene, so it ends with the attempt.
//
// - Level 1 teaches by showing: the level scene builder gives level 1's controller a
//   `FirstStrokeHint` (src/level/play/first_stroke_hint.*). While the saved progress says level 1 is
//   not passed and no rail has been drawn, 3 s of play without a stroke bring a `SolutionGhost` with
//   a hand (`ui_hand_01`/`_02`, lifted and pressed) whose fingertip draws it once, then both fade
//   over 0.8 s and the idle count starts again; the press that starts a stroke removes them at once.
//   Flow test through the menus with consent given: tests/e2e/first_stroke_hint_test.cpp.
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
