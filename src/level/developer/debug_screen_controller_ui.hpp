#pragma once
// The developer debug screen: unlocks every level and shows the grid's new locks at once.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class LevelDatabase;
class LevelsSelectionScreen;
class PlayerProgression;

class DebugScreenControllerUI : public engine::Component {
public:
    // Unlocks each level in play order (levels that already had a state get a second one, which
    // lookups never reach), then rebuilds the grid around the last level.
    void UnlockAllLevels();
    void Close();

    const LevelDatabase* levelDatabase = nullptr;
    PlayerProgression* playerProgression = nullptr;
    engine::Ref<LevelsSelectionScreen> mainMenuControllerUI;
};

}  // namespace game
