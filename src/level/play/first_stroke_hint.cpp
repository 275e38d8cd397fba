/*
 * Runs a small cycle from Update: count idle time, show a ghost with a hand, move and fade both,
 * then count again. Whether the ghost reference is set tells the two halves apart, and Stop
 * returns to the first from any point. Drawing, or a level that no longer wants the hint, cuts the
 * cycle short.
 */
#include "src/level/play/first_stroke_hint.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/common/singleton.hpp"
#include "src/drawing/draw.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/level/play/solution_ghost.hpp"
#include "src/progression/level_state.hpp"
#include "src/progression/player_progression.hpp"

namespace game {

namespace {
// From the picture's centre to its fingertip, as a share of its width (the picture is 192 x 240).
constexpr Vector3 FINGERTIP{-24.0f / 192, 72.0f / 192, 0};
}  // namespace

// A level with no saved state yet counts as not passed, so a new player gets the hint. Without a
// level, its data or a progression the answer is no.
bool FirstStrokeHint::Wanted() const {
    const LevelController* lc = level.get();
    if (!lc || lc->GetState() != LevelController::State::WAITING_FOR_LINE || !lc->levelData) return false;
    PlayerProgression* progression = lc->GetPlayerProgression();
    if (!progression) return false;
    const LevelState* state = progression->GetLevelStateByLevelData(*lc->levelData);
    return !(state && state->passed);
}

void FirstStrokeHint::Update() {
    const Draw* draw = Singleton<Draw>::instance();
    const bool drawing = draw && draw->touching;
    // Stop runs on each such frame, which holds the idle count at zero until the stroke ends.
    if (drawing || !Wanted()) {
        Stop();
        return;
    }
    if (!ghost) {
        idle_ += engine::Time::deltaTime();
        if (idle_ >= IDLE_SECONDS) Show();
        return;
    }
    const float shown = ghost->elapsed;
    const float round = ghost->RoundSeconds();
    // Stays at 1 until the round is over, then falls: with a round of 4 s, 4.4 s shown gives 0.5
    // and 4.8 s gives 0.
    const float alpha = std::clamp(1 - (shown - round) / FADE_SECONDS, 0.0f, 1.0f);
    if (alpha <= 0) {
        Stop();  // drawn once and faded: wait for another idle spell
        return;
    }
    ghost->SetAlpha(alpha);
    MoveHand();
    if (engine::SpriteRenderer* h = hand.get()) h->color.a = alpha;
}

void FirstStrokeHint::Show() {
    engine::Scene& scene = gameObject().scene();
    ghost.Reset(SolutionGhost::Create(scene, solution));
    // Without strokes there is no point to follow, so no hand is made; Update and MoveHand both
    // accept a missing hand.
    if (ghost->strokes.empty()) return;
    engine::GameObject* go = scene.CreateGameObject("FirstStrokeHand");
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::TryLoad("ui_hand_01");
    sr->size = {HAND_SIZE, HAND_SIZE * 240 / 192};
    sr->sortingOrder = SORTING_ORDER;
    hand.Reset(sr);
    MoveHand();
}

// The fingertip on the ghost's marker: pressed while it draws, lifted while it waits.
void FirstStrokeHint::MoveHand() {
    engine::SpriteRenderer* h = hand.get();
    SolutionGhost* g = ghost.get();
    if (!h || !g) return;
    bool pressing = false;
    // Time past the round wraps to its start, so during the fade the hand begins the drawing
    // again.
    const Vector3 at = g->FingerAt(std::fmod(g->elapsed, g->RoundSeconds()), &pressing);
    // Shifts the centre so that the fingertip lands on the point: at width 0.8 the centre goes 0.1
    // right of it and 0.3 below.
    h->transform().SetPosition(at - FINGERTIP * HAND_SIZE);
    const char* frame = pressing ? "ui_hand_02" : "ui_hand_01";
    if (h->sprite.name() != frame) h->sprite = engine::Sprite::TryLoad(frame);
    if (g->marker) g->marker->SetEnabled(false);  // the hand is the finger
}

// Can be called with nothing on screen. Clearing both references makes the next Update count idle
// time again, whenever the destruction itself takes effect.
void FirstStrokeHint::Stop() {
    idle_ = 0;
    engine::Engine& engine = engine::Engine::Current();
    if (SolutionGhost* g = ghost.get()) engine.Destroy(g->gameObject());
    if (engine::SpriteRenderer* h = hand.get()) engine.Destroy(h->gameObject());
    ghost.Reset();
    hand.Reset();
}

}  // namespace game
