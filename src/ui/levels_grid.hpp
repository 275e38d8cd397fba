/*
 * LevelsSelectionScreen drives this grid: its Init calls Init here, and opening the screen calls
 * ShowLevels with the first level of a page. A click on an unlocked square comes back through
 * LoadLevel.
 */
#pragma once
// One page of six level squares with the page buttons.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class GameObject;
}

namespace game {

class LevelDatabase;
class PlayerProgression;
class SquareLevelUI;
class LevelsSelectionScreen;
struct LevelData;

class LevelsGrid : public engine::Component {
public:
    void Init();
    void UpdateGUI();
    void NextLevels();
    void PreviousLevels();
    // LevelsSelectionScreen passes the number that starts a page, so level 8 arrives here as 7.
    void ShowLevels(int firstLevel);
    void LoadLevel(const LevelData& levelData);

    const LevelDatabase* levelDatabase = nullptr;
    PlayerProgression* playerProgression = nullptr;
    std::vector<engine::Ref<SquareLevelUI>> squareLevelUI;
    engine::Ref<LevelsSelectionScreen> levelsSelectionScreen;
    engine::Ref<engine::GameObject> btNextLevels;
    engine::Ref<engine::GameObject> btPreviousLevels;
    int minLevel = 1;
};

}  // namespace game
