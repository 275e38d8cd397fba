#pragma once
// The main menu's screens, each laid out under its own canvas. Builders only create objects and
// wire fields; the screens wake when the menu scene activates.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class TapToStartUI;
class LevelsSelectionScreen;
class GameplayUI;
class TopBarUI;
class MiniLoadingUI;
class LevelTipUI;
class GameAssets;
class GameController;

TapToStartUI* BuildTapToStartScreen(engine::Scene& scene, GameAssets& assets);
LevelsSelectionScreen* BuildLevelsSelectionScreen(engine::Scene& scene, GameAssets& assets,
                                                  GameController* gc);
TopBarUI* BuildTopBar(engine::Scene& scene, GameAssets& assets, GameController* gc);
// The buttons of the developer screens, for --debug runs.
void AddTopBarDeveloperEntries(TopBarUI* bar);
GameplayUI* BuildGameplayScreen(engine::Scene& scene, TopBarUI* topBar);
MiniLoadingUI* BuildMiniLoading(engine::Scene& scene);
// The level tip, hidden, on the gameplay screen's canvas.
LevelTipUI* BuildLevelTip(engine::GameObject* parent);

// Canvas sorting orders: screens, the bar above them, overlays above everything.
struct ScreenOrder {
    static constexpr int SCREEN = 10;
    static constexpr int TOP_BAR = 20;
    static constexpr int REWARD = 30;  // the win screen's stars flying to the bar's total
    static constexpr int MINI_LOADING = 40;
};

}  // namespace game
