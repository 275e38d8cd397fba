#pragma once
// One level's square on the grid: number, thumbnail, stars earned, lock, you-are-here marker.
// Its object is named after the level it shows ("Level 7"), so scripts find it.
#include <vector>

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
    void UpdateGUI(const LevelData& level);
    void OnClick() override;

    const LevelData* levelData = nullptr;
    engine::Ref<LevelsGrid> levelSelectionUI;
    PlayerProgression* playerProgression = nullptr;
    std::vector<engine::Ref<StarUI>> starsUI;
    engine::Ref<engine::Image> spLevelThumbnail;
    engine::Ref<engine::Text> lbLevelNumber;
    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<engine::GameObject> youAreHere;
};

}  // namespace game
