#pragma once
// The level grid screen: opens on the page of the last unlocked level, and starts a level by
// loading its scene next to the menu, entering gameplay when the load completes.
#include <memory>

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene_manager.hpp"
#include "src/ui/abstract_screen.hpp"

namespace game {

class LevelsGrid;
class GameController;
class PlayerProgression;
struct LevelData;

class LevelsSelectionScreen : public AbstractScreen {
public:
    static constexpr int LEVELS_PER_PAGE = 6;

    void Init() override;
    void Show() override;

    void GoToLevelsSelection();
    // The first level of the page holding `levelNumber`: 1 for 1-6, 7 for 7-12, ...
    static int GetMinLevelByLevelNumber(int levelNumber);
    void GoToLevel(const LevelData& levelData);
    void LevelLoaded(engine::AsyncOperation& asyncOp);

    engine::Ref<LevelsGrid> levelsGrid;
    engine::Ref<GameController> gameController;
    PlayerProgression* playerProgression = nullptr;

private:
    std::shared_ptr<engine::AsyncOperation> loading;
    engine::Connection loaded;
};

}  // namespace game
