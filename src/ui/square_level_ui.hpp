#pragma once
// One level's square on the grid: number, thumbnail, stars earned, lock, you-are-here marker.
// Its object is named after the level it shows ("Level 7"), so scripts find it.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "src/ui/clickable_element_ui.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class LevelsGrid;
class PlayerProgression;
class StarUI;
struct LevelData;

class SquareLevelUI : public ClickableElementUI {
public:
    static constexpr float SHAKE_SECONDS = 0.4f;
    static constexpr float SHAKE_PIXELS = 18;  // reference pixels, either way
    static constexpr float SHAKE_HZ = 11;

    void UpdateGUI(const LevelData& level);
    // Unlocked: loads the level with a click. Locked: a shake and the locked sound, nothing else.
    void OnClick() override;
    void Update() override;
    void OnDisable() override;  // a shake cut short leaves the square where it was
    bool IsShaking() const { return shakeLeft > 0; }

    const LevelData* levelData = nullptr;
    engine::Ref<LevelsGrid> levelSelectionUI;
    PlayerProgression* playerProgression = nullptr;
    std::vector<engine::Ref<StarUI>> starsUI;
    engine::Ref<engine::Image> spLevelThumbnail;
    engine::Ref<engine::Text> lbLevelNumber;
    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<engine::GameObject> youAreHere;

private:
    void StopShake();
    float shakeLeft = 0;  // seconds
    engine::Vector2 restPosition;
};

}  // namespace game
