#pragma once
// The one-line tip a level may carry (its file's `tip`), shown over the level when it starts: it
// fades in, stays a few seconds and fades out. It never takes the pointer, so a stroke started on
// it draws as anywhere else. Time is unscaled: a tip reads the same whatever the game's pace.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Text;
}

namespace game {

class FadeUI;

class LevelTipUI : public engine::Component {
public:
    static constexpr float FADE_SECONDS = 0.4f;
    static constexpr float HOLD_SECONDS = 4.0f;  // fully shown, between the fades

    // Empty: no tip (any shown one goes at once).
    void Show(const std::string& tip);
    void Hide();
    bool IsShowing() const { return phase != Phase::HIDDEN; }

    void Update() override;

    engine::Ref<FadeUI> fade;  // over the canvas group on this object
    engine::Ref<engine::Text> label;

private:
    enum class Phase { HIDDEN, FADING_IN, HOLDING, FADING_OUT };
    Phase phase = Phase::HIDDEN;
    float held = 0;
};

}  // namespace game
